#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whatever the keyboard types into. One has the keyboard at a time; it lets go when destroyed.
class KeyboardTarget {
public:
    virtual ~KeyboardTarget();

    void attachKeyboard();
    void detachKeyboard();
    bool hasKeyboard() const;

    // Typed or input-method text. Enter arrives as "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void onKeyboardAttached() {}
    virtual void onKeyboardDetached() {}
};

// Tells the platform's input box how many characters the next text may have.
void setInputMessageJNI(int maxCharacters);

}  // namespace engine
