/*
 * Keeps one borrowed pointer that starts as null, so callers of platformListener() test it first.
 */
#include "platform/platform_listener.h"

namespace bxxl {
namespace {

PlatformListener* current = nullptr;

}  // namespace

void setPlatformListener(PlatformListener* listener) {
    current = listener;
}

PlatformListener* platformListener() {
    return current;
}

}  // namespace bxxl
