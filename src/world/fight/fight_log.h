#pragma once

#include <string>

namespace bxxl {

// A screen that keeps a log of its fights. While it is current, it is told of each tournament and union-war result.
class FightLog {
public:
    virtual void AddDataResult(const std::string& outcome, const std::string& gains) = 0;

protected:
    ~FightLog() = default;
};

}  // namespace bxxl
