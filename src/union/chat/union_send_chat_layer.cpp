/*
 * Lets the player write one text and sends it as the union's notice or as a chat line, depending
 * on the kind given when the box was made. Entering opens the keyboard, and the button sends the
 * text and closes the box.
 */
#include "union/chat/union_send_chat_layer.h"

#include "ui/widgets/dt_cursor_text_field.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr int FreeText = 2;       // the platform's input mode
constexpr int LongestText = 100;  // characters
constexpr size_t BytesPerCharacter = 3;
constexpr Rect Field{70, 510, 340, 96};

}  // namespace

void UnionSendChatLayer::init() {
    addVeil(100);
    addBox("Common/popup_bg_s.png", {ScreenCenter.x, 490}, {.anchor = Anchor::Top});
    // A grey sheet under the white one leaves a border 2 wide on each side: 344 by 100 at (68,
    // 508) behind 340 by 96 at (70, 510).
    addAt<engine::ColorLayer>({Field.x - 2, Field.y - 2}, Color{180, 180, 180}, uint8_t{255},
                              Size{Field.width + 4, Field.height + 4});
    addAt<engine::ColorLayer>({Field.x, Field.y}, Colors::White, uint8_t{255}, Size{Field.width, Field.height});
    // The field is limited both ways: 100 characters, and 100 * 3 = 300 bytes.
    field_ = addTextField(*this, Field,
                          FieldStyle{.face = "Arial",
                                     .color = Colors::Black,
                                     .limitBytes = LongestText * BytesPerCharacter,
                                     .inputMode = FreeText,
                                     .maxCharacters = LongestText});
    addButton(Pictures::standard(), {240, 450}, [this] { menuSendChat(); },
              {.caption = "发送", .size = 20, .face = "Verdana-Bold", .anchor = Anchor::Bottom});
}

void UnionSendChatLayer::onEnter() {
    DismissiblePopup::onEnter();
    field_->openIME();
}

void UnionSendChatLayer::menuSendChat() {
    // An empty text sends nothing, but the keyboard and the box still close.
    if (const std::string& text = field_->getString(); !text.empty()) {
        kind_ == Kind::Notice ? sendForOwnUnion<pt_Group_SetNotice_REQ>(text)
                              : sendForOwnUnion<pt_Group_GroupChat_REQ>(text);
    }
    field_->closeIME();
    close();
}

}  // namespace bxxl
