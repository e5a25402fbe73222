#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bxxl {

// Takes the place of the engine's log for as long as it lives.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    std::vector<std::string> lines() const;
    bool contains(std::string_view part) const;
    void clear();

private:
    mutable std::mutex mutex_;  // other threads log too
    std::vector<std::string> lines_;
};

}  // namespace bxxl
