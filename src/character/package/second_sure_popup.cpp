/*
 * Puts a yes-or-no question before a use-all or throw-away request. The cancel button just closes
 * the popup; the confirm button shows the loading overlay, sends the one request that the stored
 * deed selects, and closes.
 */
#include "character/package/second_sure_popup.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

SecondSurePopup::SecondSurePopup(int32_t itemId, Deed deed, std::string question)
    : itemId_(itemId), deed_(deed), question_(std::move(question)) {}

void SecondSurePopup::init() {
    addBox("Common/popup_bg_s.png");
    const Rect panel = box();
    addLabel(
        question_, panel.center(),
        {.size = 24, .box = {panel.width / 2, panel.height / 2}, .align = Align::Center, .vAlign = VAlign::Center});
    // The two buttons stand side by side, 20 apart, around the panel's middle line.
    constexpr float Gap = 20;
    const float buttonY = panel.center().y - 0.35f * panel.height;
    // Made without a position first, because its measured width places both buttons. A width of
    // 120 gives half = (120 + 20) / 2 = 70, so the centres stand 140 apart, which leaves the gap
    // of 20 as long as both are equally wide.
    const auto confirm = addTextButton("确定", {}, [this] { menuButtonSubCall(); });
    const float half = (confirm->bounds().width + Gap) / 2;
    confirm->setPosition({panel.center().x - half, buttonY});
    addTextButton("取消", {panel.center().x + half, buttonY}, [this] { close(); });
}

void SecondSurePopup::menuButtonSubCall() {
    screens().showLoading();
    if (deed_ == Deed::UseMany) {
        send(pt_ROLE_UseItemAll_REQ{.roleId = g_Player.roleId, .itemId = itemId_});
    } else {
        send(pt_ROLE_ThrowItem_REQ{.roleId = g_Player.roleId, .itemId = itemId_});
    }
    close();
}

}  // namespace bxxl
