#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/menu/main_menu_layer.h"

namespace bxxl {

// A notice pops at once only on screen 4, which no screen of ours is: elsewhere the bar shows it when it is entered.
void LayerManage::setUnionMsgToMainMenu(const std::string& text, int type) {
    constexpr int PopsAtOnce = 4;
    if (auto* menu = find<MainMenuLayer>()) {
        menu->setUnionMsgToMainMenu(text, type, static_cast<int>(currentScreen()) == PopsAtOnce);
    }
}

void LayerManage::setBigEventNews(bool news) {
    if (auto* menu = find<MainMenuLayer>()) menu->setBigEventNews(news);
}

void LayerManage::updateRewardButton() {
    if (auto* menu = find<MainMenuLayer>()) menu->updateRewardButton();
}

void LayerManage::getRouletteList() {
    showLoading();
    send(pt_DATA_GetRoulette_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
