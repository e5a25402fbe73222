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
    // How many characters it holds, which count against the input limit.
    virtual size_t characterCount() const { return 0; }
    virtual void onKeyboardAttached() {}
    virtual void onKeyboardDetached() {}
};

// Limits the characters of the next target that attaches; longer input is refused with the message. The mode picks a
// soft keyboard's layout, which a desktop does not have.
void setInputMessageJNI(int mode, int maxCharacters, std::string_view tooLongMessage);
void setInputMessageJNI(int maxCharacters);

}  // namespace engine
