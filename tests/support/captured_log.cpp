#include "tests/support/captured_log.h"

#include "engine/log.h"

namespace bxxl {

CapturedLog::CapturedLog() {
    engine::redirectLog([this](std::string_view line) {
        const std::scoped_lock guard(mutex_);
        lines_.emplace_back(line);
    });
}

CapturedLog::~CapturedLog() {
    engine::redirectLog({});
}

std::vector<std::string> CapturedLog::lines() const {
    const std::scoped_lock guard(mutex_);
    return lines_;
}

bool CapturedLog::contains(std::string_view part) const {
    return std::ranges::any_of(lines(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void CapturedLog::clear() {
    const std::scoped_lock guard(mutex_);
    lines_.clear();
}

}  // namespace bxxl
