#include "character/catalog.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "shop/vip/vip_layer.h"
#include "ui/layer_manage.h"
#include "world/menu/main_menu_layer.h"

namespace bxxl {
namespace {

bool takeVip(CInputStream& in) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return false;
    session().set_play_RoleVipData_NET(read<ROLE_VipData_NET>(in));
    return true;
}

}  // namespace

void pt_ROLE_GetRoleVip_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (!takeVip(in)) return;
    if (screens().currentScreen() == ScreenId::MainMenu && session->vip->vipLevel > 0) {
        if (auto* menu = screens().find<MainMenuLayer>()) menu->enableVipButton();
    }
    // The level is the page code: a level of its own page shows it, and the codes past the levels are the other pages.
    if (auto* centre = screens().find<VipLayer>()) centre->updateLayer(session->vip->vipLevel);
}

void pt_ROLE_PreHold_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (takeVip(in)) screens().popupPrompt("退出游戏后自动生效");
}

void pt_ROLE_GainVipHor_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!takeVip(in)) return;
    if (const auto gift = findItem(takeItem(in))) screens().popupPrompt(fmt::sprintf("%sX%d", gift->name, 1));
}

}  // namespace bxxl
