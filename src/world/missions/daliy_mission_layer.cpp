#include "world/missions/daliy_mission_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

bool hasQi() {
    return g_Player.gas >= 1;
}

}  // namespace

void DaliyMissionLayer::init() {
    addPicture("Common/popup_bg_b.png", ScreenCenter, {.stretch = {460, 380}});
    addLabel("隐藏任务", {ScreenCenter.x, 458}, {.size = 24});

    constexpr Point icon{345, 345};
    addPicture("Business/business_box.png", icon, {.scale = 0.7f});
    if (mission_.drop) addPicture(mission_.drop->iconPath, icon);

    constexpr float TextWidth = 260;
    constexpr TextStyle line{.anchor = Anchor::Left, .maxWidth = TextWidth};
    addLabel(mission_.name, {420, 382},
             {.size = 22, .color = Colors::Red, .anchor = Anchor::Left, .maxWidth = TextWidth});
    addLabel(mission_.dropText, {420, 342}, line);
    addLabel("消耗1个气", {420, 310}, line);

    start_ = addTextButton("开 始", {ScreenCenter.x, 210}, [this] { menuStartCallBack(); });
    updateBtn();
}

// Without qi the button is grey but keeps its touches, which would otherwise close the popup.
void DaliyMissionLayer::updateBtn() {
    start_->setPictures(hasQi() ? Pictures::standard() : Pictures("Common/button_BW.png"));
}

void DaliyMissionLayer::menuStartCallBack() {
    if (!hasQi()) return;
    send(pt_ROLE_DailyDealMission_REQ{.roleId = g_Player.roleId, .missionId = mission_.missionId});
    screens().showLoading();
}

}  // namespace bxxl
