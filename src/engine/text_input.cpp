/*
 * Passes a target's calls on to the shared keyboard and asks it which target is current.
 */
#include "engine/text_input.h"

#include "engine/keyboard.h"

namespace engine {

KeyboardTarget::~KeyboardTarget() {
    keyboard().forget(*this);
}

void KeyboardTarget::attachKeyboard() {
    keyboard().attach(*this);
}

void KeyboardTarget::detachKeyboard() {
    // A target without the keyboard must not take it from another.
    if (hasKeyboard()) keyboard().detach();
}

bool KeyboardTarget::hasKeyboard() const {
    return keyboard().target() == this;
}

void setInputMessageJNI(int /*mode*/, int maxCharacters, std::string_view tooLongMessage) {
    // A negative count becomes 0; cast as it is, it would be huge.
    keyboard().limitNextTarget({static_cast<size_t>(std::max(maxCharacters, 0)), std::string(tooLongMessage)});
}

void setInputMessageJNI(int maxCharacters) {
    setInputMessageJNI(0, maxCharacters, "输入文字太长");
}

}  // namespace engine
