/*
 * Runs the popups in which the player types one line of chat. The base popup builds the panel, the
 * field and the send button, opens the keyboard on entering and then sorts touches into those on
 * the field, on the panel and outside it. Pressing send hands a non-empty text to the subclass's
 * sendLine and closes the popup either way. The horn popup adds the number of horns held and sends
 * its line as a global chat request.
 */
#include "social/chat/message_send_chat_layer.h"

#include <fmt/printf.h>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/social_requests.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {
namespace {

constexpr int32_t Horn = 16;
constexpr int FreeText = 2;       // the platform's input mode
constexpr int LongestText = 100;  // characters
// Common Chinese characters take three bytes in UTF-8, so the byte limit of 300 leaves room for
// 100 of them.
constexpr size_t BytesPerCharacter = 3;
constexpr Rect FieldArea{70, 500, 340, 96};
constexpr int FieldDepth = 5;

}  // namespace

void ChatInputPopup::init() {
    addVeil(100);
    addBox("Common/popup_bg_s.png", {ScreenCenter.x, 490}, {.anchor = Anchor::Top});
    // Reaches 2 units past the white ground on each side, 344 by 100 against 340 by 96, and so
    // leaves a grey rim.
    addAt<engine::ColorLayer>({68, 498}, Color{180, 180, 180}, uint8_t{255}, Size{344, 100})->setZOrder(FieldDepth);
    addAt<engine::ColorLayer>(FieldArea.origin(), Colors::White, uint8_t{255}, FieldArea.size())->setZOrder(FieldDepth);
    // A taller field stands centred on the ground, so that its line is written there.
    const float overhang = (fieldHeight_ - FieldArea.height) / 2;
    // At the default height of 96 the overhang is 0; a height of 160 gives 32 and starts the field
    // at y 468.
    field_ = add<DTCursorTextField>(Rect{FieldArea.x, FieldArea.y - overhang, FieldArea.width, fieldHeight_},
                                    FieldStyle{.size = 24,
                                               .face = "Arial",
                                               .color = textColor_,
                                               .limitBytes = LongestText * BytesPerCharacter,
                                               .inputMode = FreeText,
                                               .maxCharacters = LongestText});
    field_->setZOrder(FieldDepth);
    addButton(Pictures::standard(), {240, 450}, [this] { menuSendChat(); },
              {.caption = "发送", .size = StandardCaption, .face = "Verdana-Bold", .anchor = Anchor::Bottom});
}

void MessageSendChatLayer::init() {
    ChatInputPopup::init();
    // Null when the player holds no horn, which the label shows as 0. The count is read once,
    // while the popup is built.
    const RoleItemData_NET* horns = lookUp(session().items, Horn);
    addLabel(fmt::sprintf("需消耗一个喇叭(当前可用x%d)", horns ? horns->count : 0), {box().x + 30, 465},
             {.face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::TopLeft});
}

void ChatInputPopup::onEnter() {
    field_->openIME();
}

bool ChatInputPopup::onTouchBegan(const Touch& touch) {
    // The ground is tested rather than the field, which may be taller. A touch elsewhere on the
    // panel only puts the keyboard away.
    if (FieldArea.contains(toLocal(touch.location))) {
        field_->openIME();
    } else {
        field_->closeIME();
        if (!box().contains(toLocal(touch.location))) close();
    }
    return true;
}

void ChatInputPopup::menuSendChat() {
    if (const std::string text = field_->getString(); !text.empty()) {
        sendLine(text);
        field_->setString({});
    }
    field_->closeIME();
    close();
}

void MessageSendChatLayer::sendLine(const std::string& text) {
    send(pt_ROLE_ChatGlobal_REQ{.roleId = g_Player.roleId, .text = text});
}

}  // namespace bxxl
