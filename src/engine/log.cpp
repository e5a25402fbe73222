/*
 * Passes each line to the installed sink, or to stderr when there is none, under one mutex.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>

#include "engine/instance.h"

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    std::function<void(std::string_view)> sink;
};

Log& theLog() {
    return instance<Log>();
}

}  // namespace

void logLine(std::string_view line) {
    // The lock is held while the sink runs and is not recursive, so a sink must not log or
    // redirect the log itself.
    const std::lock_guard lock(theLog().mutex);
    if (theLog().sink) {
        theLog().sink(line);
    } else {
        fmt::print(stderr, "{}\n", line);
    }
}

void redirectLog(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

}  // namespace engine
