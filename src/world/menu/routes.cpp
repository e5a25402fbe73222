#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/menu/main_menu_layer.h"

namespace bxxl {

void LayerManage::setUnionMsgToMainMenu(const std::string& text, int type) {
    if (auto* menu = find<MainMenuLayer>()) menu->setUnionMsgToMainMenu(text, type, false);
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
