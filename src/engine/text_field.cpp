/*
 * Edits a line of text and shows it through a label. Input arrives in insertText and
 * deleteBackward, which ask the delegate first and change the text only if it does not claim the
 * input. A change of text, placeholder, colour or mask ends in refresh, which sets the label
 * again, and the field takes over the label's size when that is resized.
 */
#include "engine/text_field.h"

#include "engine/utf8.h"

namespace engine {

TextField::TextField(std::string placeholder, float fontSize, std::string face)
    : placeholder_(std::move(placeholder)), label_(make<Label>("", fontSize, std::move(face))) {
    setAnchor(Anchor::Center);
    label_->setAnchor(Anchor::BottomLeft);
    addPart(label_);
    refresh();
    // Called by hand so that the field has the label's size from the start.
    TextField::onPartResized();
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

void TextField::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setMask(bool masked) {
    masked_ = masked;
    refresh();
}

float TextField::textWidth() const {
    // The label's text is measured, so a masked field gives the width of its asterisks.
    return text_.empty() ? 0 : Label::measure(label_->text(), label_->fontSize(), 0, label_->bold()).width;
}

void TextField::setColor(Color color) {
    Node::setColor(color);
    refresh();
}

void TextField::insertText(std::string_view text) {
    // "ab\ncd" inserts "ab", then counts as Enter; "cd" is dropped.
    const size_t lineEnd = text.find_first_of("\r\n");
    const std::string_view typed = text.substr(0, lineEnd);
    if (!typed.empty() && !(delegate_ && delegate_->onTextFieldInsert(*this, typed))) {
        setText(text_ + std::string(typed));
    }
    if (lineEnd != text.npos && !(delegate_ && delegate_->onTextFieldEnter(*this))) detachKeyboard();
}

void TextField::deleteBackward() {
    // A copy, which stays valid if the delegate changes the text.
    const std::string last(lastCharacter(text_));
    if (last.empty() || (delegate_ && delegate_->onTextFieldDelete(*this, last))) return;
    popCharacter(text_);
    refresh();
}

size_t TextField::characterCount() const {
    return countCharacters(text_);
}

void TextField::onKeyboardAttached() {
    if (delegate_) delegate_->onTextFieldAttached(*this);
}

void TextField::onKeyboardDetached() {
    if (delegate_) delegate_->onTextFieldDetached(*this);
}

void TextField::onExit() {
    detachKeyboard();
}

void TextField::onPartResized() {
    setSize(label_->size());
}

void TextField::refresh() {
    label_->setColor(text_.empty() ? placeholderColor_ : color());
    label_->setText(text_.empty() ? placeholder_ : masked_ ? std::string(text_.size(), '*') : text_);
}

}  // namespace engine
