#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace engine::sdl {

// Owns one of the library's objects. Each header declares the ones it holds, and its source says how to free them.
template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

template <class T>
Handle<T> noHandle() {
    return {nullptr, nullptr};
}

// Something could not be opened; what() is one line for the player.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // Adds the library's own reason.
    static Error because(std::string_view what);
};

// Keeps the library's video or audio part running.
class Subsystem {
public:
    Subsystem(uint32_t flag, std::string_view failure);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

private:
    uint32_t flag_;
};

}  // namespace engine::sdl
