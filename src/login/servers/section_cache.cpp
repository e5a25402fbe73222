/*
 * Holds one server list message in a file, which LoginLayer replays through the answer's own
 * handler.
 */
#include "login/servers/section_cache.h"

#include <fstream>
#include <iterator>

#include "engine/user_defaults.h"
#include "platform/java_bridge.h"
#include "protocol/message_id.h"

namespace bxxl {
namespace {

constexpr const char* FileName = "sectionData.dat";

}  // namespace

void saveSectionCache(std::string_view message) {
    if (const std::string path = getSDFileTree(FileName); !path.empty()) engine::writeFileAtomically(path, message);
}

std::string loadSectionCache() {
    std::ifstream file(getSDFileTree(FileName), std::ios::binary);
    std::string message{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The reader takes a MessageId off the front first; a missing file reads as no bytes and comes
    // out empty too.
    return message.size() < sizeof(MessageId) ? std::string() : message;
}

}  // namespace bxxl
