/*
 * Draws the input box, opens the keyboard on entry and passes the written line to sendLine(),
 * which a derived class supplies.
 */
#include "ui/boxes/line_input_popup.h"

#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {
namespace {

constexpr int FreeText = 2;       // the platform's input mode
constexpr int LongestText = 100;  // characters
// The byte limit comes to 300, enough for 100 characters of three bytes each.
constexpr size_t BytesPerCharacter = 3;

}  // namespace

void LineInputPopup::init() {
    addVeil(100);
    addBox("Common/popup_bg_s.png", {ScreenCenter.x, 450}, {.stretch = {440, 220}});
    // The grey area reaches 2 beyond the white one on each side and so forms its border.
    addAt<engine::ColorLayer>({308, 448}, Color{180, 180, 180}, uint8_t{255}, Size{344, 68});
    addAt<engine::ColorLayer>({310, 450}, Colors::White, uint8_t{255}, Size{340, 64});
    field_ = addTextField(*this, Rect{318, 450, 324, 64},
                          FieldStyle{.color = Colors::Black,
                                     .limitBytes = LongestText * BytesPerCharacter,
                                     .inputMode = FreeText,
                                     .maxCharacters = LongestText});
    addTextButton("发送", {ScreenCenter.x, 396}, [this] { menuSendChat(); });
}

void LineInputPopup::onEnter() {
    field_->openIME();
}

void LineInputPopup::menuSendChat() {
    // The line is handed over before the keyboard and the box close. An empty one is not sent, but
    // the box closes all the same.
    if (const std::string& text = field_->getString(); !text.empty()) sendLine(text);
    field_->closeIME();
    close();
}

}  // namespace bxxl
