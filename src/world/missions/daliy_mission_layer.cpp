/*
 * Draws the offer of one hidden mission and sends the start request while the player has qi. init
 * builds the popup and notes in active_ whether there was qi; updateBtn renews that note when the
 * qi changes, and menuStartCallBack goes by the note instead of asking for the qi again.
 */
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
    const auto background = addPicture("Common/popup_bg_b.png", ScreenCenter);
    background->setScale(1, 0.8f);
    // The picture is squeezed to 0.8 of its height, so half of it is 0.4, and the title stands 70
    // below the upper edge.
    const float top = ScreenCenter.y + 0.4f * background->size().height - 70;
    addLabel("隐藏任务", {ScreenCenter.x, top}, {.size = 24});

    const Point icon{ScreenCenter.x - 108, top - 108};
    addPicture("Business/business_box.png", icon, {.scale = 0.7f});
    if (mission_.drop) addPicture(mission_.drop->iconPath, icon, {.z = 2});

    const float left = ScreenCenter.x - 8;
    constexpr TextStyle line{.anchor = Anchor::Left};
    addLabel(mission_.name, {left, top - 68}, {.size = 22, .color = Colors::Red, .anchor = Anchor::Left});
    addLabel(mission_.dropText, {left, top - 108}, line);
    addLabel("消耗1个气", {left, top - 138}, line);

    start_ = addTextButton(
        "开 始", {ScreenCenter.x, ScreenCenter.y - 90}, [this] { menuStartCallBack(); }, 1, 22);
    active_ = hasQi();
}

// Only the pressed picture tells an active button from one without qi.
void DaliyMissionLayer::updateBtn() {
    // Qi going from 3 to 2 changes nothing here; from 1 to 0 it does.
    if (hasQi() == active_) return;
    active_ = hasQi();
    start_->setPictures(
        {"Common/button_normal.png", active_ ? "Common/button_normal.png" : "Common/button_highlight.png"});
}

void DaliyMissionLayer::menuStartCallBack() {
    if (!active_) return;
    send(pt_ROLE_DailyDealMission_REQ{.roleId = g_Player.roleId, .missionId = mission_.missionId});
    screens().showLoading();
}

}  // namespace bxxl
