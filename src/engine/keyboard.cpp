#include "engine/keyboard.h"

#include "engine/instance.h"
#include "engine/message_box.h"
#include "engine/utf8.h"

namespace engine {

void Keyboard::attach(KeyboardTarget& target) {
    const bool isNew = target_ != &target;
    if (isNew) detach();
    if (isNew || nextLimit_.characters > 0) limit_ = std::exchange(nextLimit_, {});
    target_ = &target;
    if (isNew) target.onKeyboardAttached();
}

void Keyboard::detach() {
    if (KeyboardTarget* former = std::exchange(target_, nullptr)) former->onKeyboardDetached();
}

void Keyboard::forget(const KeyboardTarget& target) {
    if (target_ == &target) target_ = nullptr;
}

bool Keyboard::type(std::string_view text) {
    if (!target_) return false;
    const size_t added = countCharacters(text.substr(0, text.find('\n')));
    if (limit_.characters > 0 && added > 0 && target_->characterCount() + added > limit_.characters) {
        flashMessage(limit_.message);
    } else {
        target_->insertText(text);
    }
    return true;
}

bool Keyboard::deleteBackward() {
    if (!target_) return false;
    target_->deleteBackward();
    return true;
}

Keyboard& keyboard() {
    return instance<Keyboard>();
}

}  // namespace engine
