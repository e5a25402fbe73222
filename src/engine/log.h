#pragma once

#include <fmt/printf.h>
#include <functional>
#include <string_view>

namespace engine {

// Writes one line to the log, which is stderr unless redirected. Any thread may call it.
void logLine(std::string_view line);
// An empty function restores stderr.
void redirectLog(std::function<void(std::string_view)> sink);

template <class... Args>
void log(const char* format, const Args&... args) {
    logLine(fmt::sprintf(format, args...));
}

}  // namespace engine
