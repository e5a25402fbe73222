/*
 * Draws the field for a redeem code with its send button and a help text below, and sends what was
 * typed. The answer arrives elsewhere, so this code ends at showing the loading display. The popup
 * wraps the same page, and both therefore behave alike.
 */
#include "character/exchange/exchange_code_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/freshman_help_msg_layer.h"

namespace bxxl {
namespace {

constexpr const char* Help =
    "输入兑换码，可获得N多元宝，积分，道具或装备！\n\n"
    "兑换码由官方、合作媒体和平台不定期发放！请诸位大侠随时留意官方、合作媒体和平台的最新信息！！";
// The field's byte limit is three times this, 120, because a Chinese character takes three bytes
// in UTF-8.
constexpr int LongestCode = 40;  // characters

}  // namespace

void ExchangeCodeLayer::init() {
    const Rect box = addPicture("Package/duihuan_input.png", {400, 490})->bounds();
    // The text lies in 0.8 of the box, from its top-left corner.
    constexpr float TextShare = 0.8f;
    const Size text{box.width * TextShare, box.height * TextShare};
    // The field hangs from the box's top edge: in a box 100 high the text is 80 high and starts 20
    // above the bottom.
    field_ = addTextField(*this, Rect{box.x, box.top() - text.height, text.width, text.height},
                          FieldStyle{.placeholder = "请输入兑换码",
                                     .placeholderColor = Colors::Black,
                                     .size = 18,
                                     .face = "Arial",
                                     .color = Colors::Black,
                                     .limitBytes = 3 * LongestCode,
                                     .inputMode = 2,
                                     .maxCharacters = LongestCode,
                                     .centred = true});
    addTextButton("发送", {630, 490}, [this] { menuSubmitCallButtom(); });
    // 460 by 440 around (480, 240).
    addPanel("Package/duihuan_bg.png", {250, 20, 460, 440});
    // Narrower on a screen much wider than the design.
    const float textWidth = screens().getScaleX() > 1.1f ? 342 : 380;
    add<FreshmanHelpMsgLayer>(Rect{290, 25, 420, 429}, Help, 20, Colors::White, textWidth);
}

void ExchangeCodeLayer::menuSubmitCallButtom() {
    field_->closeIME();
    // An empty field sends nothing and shows no loading display.
    if (field_->getString().empty()) return;
    screens().showLoading();
    send(pt_ROLE_Exchange_REQ{.roleId = g_Player.roleId, .code = field_->getString()});
    // Cleared after the request has copied the text out, so that the same code is not sent again
    // by a second tap.
    field_->setString({});
}

void ExchangeCodePopup::init() {
    add<ExchangeCodeLayer>();
}

}  // namespace bxxl
