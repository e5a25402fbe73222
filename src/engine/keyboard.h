#pragma once

#include "engine/text_input.h"

namespace engine {

// Knows which target has the keyboard, and holds its input to the limit.
class Keyboard {
public:
    struct Limit {
        size_t characters = 0;  // 0 for none
        std::string message;
    };

    KeyboardTarget* target() const { return target_; }
    void attach(KeyboardTarget& target);
    void detach();
    // As detach(), for a target that can no longer be told.
    void forget(const KeyboardTarget& target);
    void limitNextTarget(Limit limit) { nextLimit_ = std::move(limit); }

    // False when nothing has the keyboard.
    bool type(std::string_view text);
    bool deleteBackward();

private:
    KeyboardTarget* target_ = nullptr;
    Limit limit_;
    Limit nextLimit_;
};

Keyboard& keyboard();

}  // namespace engine
