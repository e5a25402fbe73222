#include "shop/rewards/get_rewards_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/menu/main_menu_layer.h"

namespace bxxl {
namespace {

constexpr int32_t Waiting = 1;
constexpr int32_t Collected = 2;
constexpr int32_t CollectingGuideStep = 2;
constexpr float RowHeight = 140;

// A row's button is hidden when it is pressed and while its entry is collected.
std::shared_ptr<Button> drawReward(View& row, const RoleHors_NET& entry) {
    row.addPicture("Hit/line_bg.png", {212, 70});
    row.addPicture(entry.iconPath.value, {90, 70});
    row.addLabel(fmt::sprintf("%s:", entry.text4), {160, 90}, {.color = Parchment, .anchor = Anchor::Left});
    row.addLabel(entry.text5, {160, 40},
                 {.face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::Left, .box = {280, 0}});
    const auto collect = row.addButton({"Common/lingqu_normal.png", "Common/lingqu_select.png"}, {354, 80}, {});
    collect->setCallback([button = collect.get(), entryId = entry.entryId] {
        screens().showLoading();
        send(pt_ROLE_GainHorsOne_REQ{.roleId = g_Player.roleId, .entryId = entryId});
        button->setVisible(false);
    });
    collect->setVisible(entry.value6 != Collected);
    return collect;
}

// Dragged down, or not far enough up, the list goes back to its top; dragged past its end, to its last rows; anywhere
// between, it stays where it was left.
class RewardsList : public MyRectLayer {
public:
    using MyRectLayer::MyRectLayer;

protected:
    float restingOffset(float offset) const override {
        constexpr float Swipe = 240;
        const float clip = size().height;
        if (offset < clip - Swipe) return 0;
        // A list that fits in its clip would leave every row out of sight, so it goes back to its top.
        if (offset > totalHeight()) return std::max(0.f, totalHeight() - clip);
        return offset;
    }
};

}  // namespace

bool GetRewardsLayer::isGetRewards() {
    return std::ranges::none_of(session().rewardList, [](const auto& entry) { return entry.second.value6 == Waiting; });
}

void GetRewardsLayer::init() {
    addBox("Common/dc_bg.png");
    collectAll_ = addButton({"Common/quanbulingqu_normal.png", "Common/quanbulingqu_select.png"}, {480, 100},
                            [this] { menuGetAllRewardsCallBack(); });
    list_ = engine::make<RewardsList>(Rect{262, 124, 424, 424});
    addChild(list_, 2);
    addMissingRows();
}

void GetRewardsLayer::addMissingRows() {
    for (const auto& [id, entry] : session().rewardList) setData(entry);
}

void GetRewardsLayer::setData(const RoleHors_NET& entry) {
    if (std::ranges::any_of(rows_, [&entry](const Row& row) { return row.entryId == entry.entryId; })) return;
    rows_.push_back({entry.entryId, drawReward(list_->addRow(RowHeight), entry)});
}

void GetRewardsLayer::updataGetRewardsData() {
    for (const auto& [id, entry] : session().rewardList) {
        const auto row = std::ranges::find(rows_, id, &Row::entryId);
        if (row == rows_.end()) {
            setData(entry);
        } else if (entry.value6 == Collected) {
            row->collect->setVisible(false);
        }
    }
    collectAll_->setVisible(!isGetRewards());
}

void GetRewardsLayer::onExit() {
    if (!isGetRewards()) return;
    if (auto* menu = screens().find<MainMenuLayer>()) menu->setRewardsWaiting(false);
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
