#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    std::function<void(std::string_view)> sink;
};

// Never destroyed: threads may still log while the process exits.
Log& theLog() {
    static Log& log = *new Log;
    return log;
}

}  // namespace

void logLine(std::string_view line) {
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
