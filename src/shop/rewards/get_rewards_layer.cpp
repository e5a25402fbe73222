#include "shop/rewards/get_rewards_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t Waiting = 1;
constexpr int32_t Collected = 2;
constexpr int32_t CollectingGuideStep = 2;
constexpr float RowHeight = 140;

void drawReward(View& row, const RoleHors_NET& entry) {
    row.addPicture("Hit/line_bg.png", {212, 70});
    row.addPicture(entry.iconPath.value, {90, 70});
    row.addLabel(fmt::sprintf("%s:", entry.text4), {160, 90}, {.color = Parchment, .anchor = Anchor::Left});
    row.addLabel(entry.text5, {160, 40}, {.color = Parchment, .anchor = Anchor::Left, .box = {280, 0}});
    if (entry.value6 == Collected) return;

    const auto collect = row.addButton({"Common/lingqu_normal.png", "Common/lingqu_select.png"}, {354, 80}, {});
    collect->setCallback([button = collect.get(), entryId = entry.entryId] {
        screens().showLoading();
        send(pt_ROLE_GainHorsOne_REQ{.roleId = g_Player.roleId, .entryId = entryId});
        button->setVisible(false);
    });
}

}  // namespace

bool GetRewardsLayer::isGetRewards() {
    return std::ranges::none_of(session().rewardList, [](const auto& entry) { return entry.second.value6 == Waiting; });
}

void GetRewardsLayer::init() {
    addBox("Common/dc_bg.png");
    list_ = add<MyRectLayer>(Rect{262, 124, 424, 424});
    collectAll_ = addButton({"Common/quanbulingqu_normal.png", "Common/quanbulingqu_select.png"}, {480, 100},
                            [this] { menuGetAllRewardsCallBack(); });
    updataGetRewardsData();
    // The guide points at it, whatever the list holds.
    collectAll_->setVisible(true);
}

void GetRewardsLayer::updataGetRewardsData() {
    std::vector<RoleHors_NET> entries;
    for (const auto& [id, entry] : session().rewardList) entries.push_back(entry);
    list_->setRows(entries.size(), RowHeight, [entries](View& row, size_t index) { drawReward(row, entries[index]); });
    collectAll_->setVisible(!isGetRewards());
}

void GetRewardsLayer::onExit() {
    if (isGetRewards()) screens().updateRewardButton();
}

void GetRewardsLayer::menuGetAllRewardsCallBack() {
    send(pt_ROLE_GainHorsAll_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
    if (g_Player.guideStep != CollectingGuideStep) return;
    ++g_Player.guideStep;
    screens().UpdataFishingVillageGuide();
    screens().popupNewComerGuide();
}

}  // namespace bxxl
