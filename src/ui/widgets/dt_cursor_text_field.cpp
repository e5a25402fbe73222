#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {
namespace {

constexpr Size CursorSize{4, 30};
constexpr float CursorFade = 0.25f;

}  // namespace

DTCursorTextField::DTCursorTextField(Rect area, FieldStyle style) : style_(std::move(style)) {
    setPosition(area.origin());
    setSize(area.size());
    setClip(Rect{{0, 0}, area.size()});
}

void DTCursorTextField::init() {
    field_ = add<engine::TextField>(style_.placeholder, style_.size);
    field_->setAnchor(Anchor::Left);
    field_->setDelegate(this);
    field_->setMask(style_.password);
    cursor_ = add<engine::ColorLayer>(Colors::White, 255, CursorSize);
    cursor_->setAnchor(Anchor::Left);
    cursor_->setVisible(false);
    setColor(style_.color);
    setString({});
    addTapArea({{0, 0}, size()}, [this] { openIME(); });
    enableTouch(TouchPriority::Modal, engine::TouchMode::Share);
}

const std::string& DTCursorTextField::getString() const {
    return field_->text();
}

void DTCursorTextField::setString(std::string text) {
    field_->setText(std::move(text));
    const float start = std::min(0.f, size().width - CursorSize.width - field_->textWidth());
    field_->setPosition({start, size().height / 2});
    cursor_->setPosition({start + field_->textWidth(), size().height / 2});
}

void DTCursorTextField::setIsPsw(bool password) {
    style_.password = password;
    field_->setMask(password);
    setString(getString());
}

void DTCursorTextField::setColor(Color color) {
    field_->setColor(color);
    cursor_->setColor(color);
}

void DTCursorTextField::openIME() {
    if (style_.maxCharacters > 0) engine::setInputMessageJNI(style_.inputMode, style_.maxCharacters, "输入文字太长");
    field_->attachKeyboard();
}

void DTCursorTextField::closeIME() {
    field_->detachKeyboard();
}

bool DTCursorTextField::onTouchBegan(const Touch& touch) {
    if (!isInTextField(touch)) closeIME();
    return false;
}

void DTCursorTextField::onTextFieldAttached(engine::TextField&) {
    cursor_->setVisible(true);
    cursor_->runAction(act::forever(act::sequence({act::fadeOut(CursorFade), act::fadeIn(CursorFade)})));
}

void DTCursorTextField::onTextFieldDetached(engine::TextField&) {
    cursor_->stopAllActions();
    cursor_->setVisible(false);
}

bool DTCursorTextField::onTextFieldInsert(engine::TextField&, std::string_view text) {
    if (getString().size() + text.size() <= style_.limitBytes) edit(getString() + std::string(text));
    return true;
}

bool DTCursorTextField::onTextFieldDelete(engine::TextField&, std::string_view lastCharacter) {
    edit(getString().substr(0, getString().size() - lastCharacter.size()));
    return true;
}

bool DTCursorTextField::onTextFieldEnter(engine::TextField&) {
    if (onEnterKey) onEnterKey();
    return false;
}

void DTCursorTextField::edit(std::string text) {
    setString(std::move(text));
    if (onChanged) onChanged();
}

}  // namespace bxxl
