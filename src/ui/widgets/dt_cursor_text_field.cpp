/*
 * Lets the player type into one line of text with a blinking bar at its end. Typing and deleting
 * go through edit, which sets the text, moves the bar and then tells the owner; a setString from
 * the owner moves the bar but does not call onChanged. Touches are handled for a whole form at
 * once by a KeyboardWatch, which addTextField creates with the first field and finds again by its
 * tag.
 */
#include "ui/widgets/dt_cursor_text_field.h"

#include <vector>

namespace bxxl {
namespace {

constexpr Size CursorSize{4, 30};
constexpr float CursorFade = 0.25f;
constexpr int KeyboardWatchTag = 7301;

// The form's own touch handling for its fields.
class KeyboardWatch : public engine::Layer {
public:
    KeyboardWatch() { enableTouch(TouchPriority::Modal, engine::TouchMode::Swallow); }

    void watch(std::weak_ptr<DTCursorTextField> field) { fields_.push_back(std::move(field)); }

    bool onTouchBegan(const Touch& touch) override {
        std::shared_ptr<DTCursorTextField> touched;
        for (const auto& weak : fields_) {
            const auto field = weak.lock();
            if (!field || !field->isVisible()) continue;
            if (field->opensOnTouch && field->isInTextField(touch)) {
                touched = field;
            } else {
                // A field whose owner has cleared opensOnTouch loses the keyboard even when the
                // touch is on it.
                field->closeIME();
            }
        }
        // Opened only after the loop, when the other visible fields have let go of the keyboard.
        // Where fields overlap, the one added last gets it.
        if (touched) touched->openIME();
        return touched != nullptr;
    }

private:
    std::vector<std::weak_ptr<DTCursorTextField>> fields_;
};

}  // namespace

DTCursorTextField::DTCursorTextField(Rect area, FieldStyle style) : style_(std::move(style)) {
    setPosition(area.origin());
    setSize(area.size());
}

void DTCursorTextField::init() {
    field_ = add<engine::TextField>(style_.placeholder, style_.size, style_.face);
    field_->setPlaceholderColor(style_.placeholderColor);
    if (style_.onFoot) {
        field_->setAnchor(Anchor::BottomLeft);
        field_->setPosition({0, 0});
    } else {
        field_->setAnchor(style_.centred ? Anchor::Center : Anchor::Left);
        field_->setPosition({style_.centred ? size().width / 2 : 0, size().height / 2});
    }
    field_->setDelegate(this);
    field_->setMask(style_.password);
    // The bar stands on the text's baseline box and follows the end of the text.
    cursor_ = engine::make<engine::ColorLayer>(Colors::White, 255, CursorSize);
    // As a child of the text, the bar is placed in the text's coordinates, so its x can be the
    // text's width.
    field_->addChild(cursor_);
    cursor_->setAnchor(Anchor::BottomLeft);
    cursor_->setPosition({0, 0});
    cursor_->setVisible(false);
    cursor_->runAction(act::forever(act::sequence({act::fadeOut(CursorFade), act::fadeIn(CursorFade)})));
    // setColor and setString use both the text and the bar, so neither may be called before this
    // point.
    setColor(style_.color);
    setString({});
}

const std::string& DTCursorTextField::getString() const {
    return field_->text();
}

void DTCursorTextField::setString(std::string text) {
    field_->setText(std::move(text));
    placeCursor();
}

void DTCursorTextField::setIsPsw(bool password) {
    style_.password = password;
    field_->setMask(password);
    // Setting the same text again measures it anew, since the bar's place depends on the width as
    // now drawn.
    setString(getString());
}

void DTCursorTextField::setColor(Color color) {
    field_->setColor(color);
    cursor_->setColor(color);
}

void DTCursorTextField::openIME() {
    if (style_.maxCharacters > 0) engine::setInputMessageJNI(style_.inputMode, style_.maxCharacters, "输入文字太长");
    cursor_->setVisible(true);
    field_->attachKeyboard();
}

void DTCursorTextField::closeIME() {
    cursor_->setVisible(false);
    field_->detachKeyboard();
}

void DTCursorTextField::onExit() {
    // Leaving the screen gives up the keyboard, so that it does not stay open for a field that is
    // no longer there.
    field_->detachKeyboard();
    View::onExit();
}

void DTCursorTextField::onTextFieldAttached(engine::TextField&) {
    placeCursor();
}

bool DTCursorTextField::onTextFieldInsert(engine::TextField&, std::string_view text) {
    // The limit counts bytes, and an insert that would pass it is dropped whole: with 78 of 80
    // bytes used, a three-byte Chinese character does not go in, but two Latin letters do.
    if (getString().size() + text.size() <= style_.limitBytes) edit(getString() + std::string(text));
    return true;
}

bool DTCursorTextField::onTextFieldDelete(engine::TextField&, std::string_view lastCharacter) {
    // Cuts as many bytes as the last character takes, which may be several in UTF-8, so no half
    // character stays behind.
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

void DTCursorTextField::placeCursor() {
    // With no text the bar goes to 0, whatever width the field reports.
    cursor_->setPosition({getString().empty() ? 0 : field_->textWidth(), cursor_->position().y});
}

std::shared_ptr<DTCursorTextField> addTextField(View& form, Rect area, FieldStyle style) {
    auto field = form.add<DTCursorTextField>(area, std::move(style));
    auto* watch = dynamic_cast<KeyboardWatch*>(form.childByTag(KeyboardWatchTag));
    if (!watch) {
        auto made = engine::make<KeyboardWatch>();
        // The plain pointer is taken before the move and stays valid, because the form now owns
        // the watch. The watch holds its fields weakly, so it keeps none of them alive.
        watch = made.get();
        form.addChild(std::move(made), 0, KeyboardWatchTag);
    }
    watch->watch(field);
    return field;
}

}  // namespace bxxl
