#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace bxxl {

// Sets an environment variable, or with null removes it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* former = std::getenv(name)) former_ = former;
        assign(value);
    }
    ~ScopedVariable() { assign(former_ ? former_->c_str() : nullptr); }

private:
    void assign(const char* value) { value ? ::setenv(name_, value, 1) : ::unsetenv(name_); }

    const char* name_;
    std::optional<std::string> former_;
};

}  // namespace bxxl
