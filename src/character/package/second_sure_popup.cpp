#include "character/package/second_sure_popup.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

SecondSurePopup::SecondSurePopup(int32_t itemId, Deed deed, std::string question)
    : itemId_(itemId), deed_(deed), question_(std::move(question)) {}

void SecondSurePopup::init() {
    addVeil();
    addBox("Common/popup_bg_s.png");
    addLabel(question_, {480, 350}, {.size = 24, .box = {box().width - 80, 0}, .align = Align::Center});
    addTextButton("确定", {410, 232}, [this] { menuButtonSubCall(); });
    addTextButton("取消", {550, 232}, [this] { close(); });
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
