#include "world/missions/mission_item_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/missions/clean_cd_popup_layer.h"
#include "world/missions/mines.h"

namespace bxxl {

namespace {

// The window of the row; the row's places are measured from the window's top at the screen's left edge.
constexpr Rect Window{40, 200, 560, 200};
constexpr int DraggableFromStep = 117;

}  // namespace

MissionItemLayer::MissionItemLayer() : AsyncLoadingLayer(Window) {
    canDrag = [] { return g_Player.guideStep >= DraggableFromStep; };
}

void MissionItemLayer::init() {
    const auto row = content().addGroup();
    row->setPosition({-Window.x, 0});
    offer_ = row->addGroup();
    offer_->addLabel("能量>3000可扫荡", {60, -168}, {.color = Colors::Yellow, .anchor = Anchor::Left});
    sweepButton_ = offer_->addButton({"Common/kaishi_normal.png", "Common/kaishi_select.png"}, {302, -170},
                                     [this] { menuShaoDangMissionCallBack(); }, {.scale = 0.9f});

    cooldown_ = row->addGroup();
    constexpr Point Sign{290, -158};
    const Size sign = cooldown_->addPicture("Mission/cleans_bg2.png", Sign, {.scale = 0.7f})->size();
    cooldown_->addLabel("冷却中...", {290, -138}, {.size = 18});
    time_ = cooldown_->addLabel({}, {290, -173}, {.size = 18});
    constexpr float TapScale = 0.8f;  // of the sign's picture
    cooldown_->addTapArea(Rect::around(Sign, {sign.width * TapScale, sign.height * TapScale}),
                          [] { screens().openInstead<CleanCDPopupLayer>(Slot::Prompt); });

    // The row counts while it is on the scene; a tick that finds no seconds left ends the sweep.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::OnTheTickAfterZero,
                                 .away = Countdown::Away::Stops,
                                 .writesAtStart = true,
                                 .writesBeforeCounting = false};
    countdown_ = add<Countdown>(
        rules, [this](int64_t left) { updateTime(left); }, [this] { finishSweep(); });
}

void MissionItemLayer::onEnter() {
    AsyncLoadingLayer::onEnter();
    if (session().sweep && session().sweep->secondsLeft > 0) countdown_->start(session().sweep->secondsLeft);
}

void MissionItemLayer::setData(const MissionData* mine) {
    mine_ = mine ? std::optional(*mine) : std::nullopt;
    offer_->setVisible(false);
    updateAllEn();
}

void MissionItemLayer::updateAllEn() {
    // A running count keeps its beat; the seconds are the session's, which the count itself keeps up to date.
    const auto& sweep = session().sweep;
    if (sweep && sweep->secondsLeft > 0) countdown_->start(sweep->secondsLeft);
    if (sweep && sweep->secondsLeft <= 0) countdown_->set(0);
    updateBtn();
}

void MissionItemLayer::updateBtn() {
    // Sweeping asks for more than the mine's requirements, while digging is content with equal values.
    const bool mastered = mine_ && g_Player.attack > mine_->attackNeeded && g_Player.defend > mine_->defenceNeeded;
    if (!mastered) {
        offer_->setVisible(false);
        cooldown_->setVisible(false);
        return;
    }
    const int32_t state = session().sweep ? session().sweep->state : SweepState::Idle;
    const bool running = state == SweepState::Running;
    // An idle sweep's button no longer changes when pressed.
    if (state == SweepState::Idle) sweepButton_->setPictures({"Common/kaishi_normal.png", "Common/kaishi_normal.png"});
    cooldown_->setVisible(running);
    // Once offered, the button stays when the energy drops, and says so when it is pressed.
    offer_->setVisible(!running && (offer_->isVisible() || g_Player.energy >= LeastSweepEnergy));
}

void MissionItemLayer::updateTime(int64_t secondsLeft) {
    time_->setText(formatCountdown(secondsLeft));
    if (session().sweep) session().sweep->secondsLeft = static_cast<int32_t>(secondsLeft);
}

void MissionItemLayer::finishSweep() {
    if (session().sweep) {
        session().sweep->state = SweepState::Finished;
        session().sweep->secondsLeft = 0;
    }
    updateAllEn();
}

void MissionItemLayer::menuShaoDangMissionCallBack() {
    if (!mine_ || !checkMineGates(*mine_, LeastSweepEnergy)) return;
    if (session().sweep && session().sweep->state == SweepState::Running) return;
    screens().CleansingLayer(*mine_);
    send(pt_ROLE_CleanupGet_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

}  // namespace bxxl
