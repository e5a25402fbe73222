/*
 * Asks the player to confirm paying the configured price for ending a sweep's cooldown, and sends
 * the request on agreement.
 */
#include "world/missions/clean_cd_popup_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void CleanCDPopupLayer::init() {
    const Rect area = addPicture("Common/popup_bg_s.png", ScreenCenter)->bounds();
    addLabel(fmt::sprintf("花费%d元宝清除冷却时间", session().config.cleanCdPrice), ScreenCenter + Point{0, 40},
             {.size = 24, .color = Parchment, .box = {area.width - 80, area.height - 100}, .align = Align::Center});
    addTextButton("确定", ScreenCenter + Point{-100, -80}, [this] { menuMenuCallBack(); });
    addTextButton("取消", ScreenCenter + Point{100, -80}, [this] { close(); });
}

void CleanCDPopupLayer::menuMenuCallBack() {
    // The popup goes before the loading overlay comes up. The handler of the answer takes that
    // overlay down again, on failure too.
    close();
    screens().showLoading();
    send(pt_ROLE_CleanCD_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
