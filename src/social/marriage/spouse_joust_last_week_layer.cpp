#include "social/marriage/spouse_joust_last_week_layer.h"

#include "character/player_attribute.h"
#include "engine/log.h"
#include "net/player_session.h"
#include "social/marriage/spouse_joust_data_list_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{0, 28, 840, 474};
constexpr Point ListOrigin{10, 480 - ListArea.top()};
constexpr const char* Prizes =
    "第1名，5个永恒心锁；\n\n第2名，3个永恒心锁；\n\n第3名，2个永恒心锁；\n\n第4~10名，1个永恒心锁";

void collectReward() {
    send(pt_ROLE_GetWeekELoveHor_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

}  // namespace

void SpouseJoustLastWeekLayer::init() {
    const TextStyle note{.face = "Verdana-Bold", .color = Colors::Yellow, .anchor = Anchor::TopLeft, .box = {240, 0}};
    addLabel("上周榜获得爱情值1-10名都可以获得永恒心锁，详情请参考帮助", {540, 470}, note);
    const auto prizes = addLabel(Prizes, {540, 380}, note);
    prizes->setVisible(false);
    constexpr int Buttons = 5, List = 2;
    addTextButton("帮助", {740, 50}, [prizes] { prizes->setVisible(true); })->setZOrder(Buttons);
    collect_ = addTextButton("领奖", {620, 50}, collectReward);
    collect_->setZOrder(Buttons);
    list_ = add<SpouseJoustDataListLayer>(ListArea, LovePeriod::LastWeek, ListOrigin);
    list_->setZOrder(List);
}

void SpouseJoustLastWeekLayer::onEnter() {
    send(pt_TOP_PREWEEKELOVE_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void SpouseJoustLastWeekLayer::showRanking() {
    list_->initData();
    updateCollectButton();
}

void SpouseJoustLastWeekLayer::updateCollectButton() {
    const auto& rewardStates = session().rechargeRows;
    const bool uncollected = !rewardStates.empty() && rewardStates.front().value13 == 0;
    // Nothing hides it again: the server refuses a second collection.
    if (uncollected && list_->lists(g_Player.roleId)) collect_->setVisible(true);
}

void SpouseJoustLastWeekLayer::menuReturnCallBack() {
    engine::log("SpouseJoustLastWeekLayer::menuReturnCallBack");
    screens().SwitchLayerWithId(ScreenId::LoveRankingLastWeek, ScreenId::LoveRanking, true);
}

}  // namespace bxxl
