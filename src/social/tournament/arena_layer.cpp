/*
 * Shows the player's standing in the tournament and counts it down between answers. The edition
 * comes in through updateinformation and the standing through updataEnterinformation, which copies
 * the session's entry into the fields that updataShow writes out. A clock with a one-second beat
 * lowers the recovery time, asks the server for a new entry when it runs out, and looks after the
 * own head. Points and actions change only by such an entry, not by counting here. init must place
 * the figures before the head is fitted, since their lowest edge limits its size.
 */
#include "social/tournament/arena_layer.h"

#include <algorithm>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "social/tournament/arena_list_layer.h"
#include "ui/default_head.h"
#include "ui/layer_manage.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/gauge.h"
#include "world/fight/fight_log_layer.h"

namespace bxxl {
namespace {

constexpr float Middle = 134;
constexpr Point FramePlace{136, 216};
// The stand-in sits in the frame at 0.7; a downloaded head stands lower right in the same frame at 1.4. At 1.4 centred
// on its place it would cover the recovery bar, so it stands just above the bar, and no larger than the room between
// the bar and the score's line.
constexpr float StandInScale = 0.7f;
constexpr float DownloadedScale = 1.4f;
constexpr Point DownloadedPlace{168, 182};
// The log fills only while the panel is a screen of its own. Each new pair stands at the top in black.
constexpr Rect LogArea{40, 250, 360, 460};
constexpr FightLogLayer::Lines LogLines{
    .first = Point{40, 580} - LogArea.origin(), .anchor = Anchor::Left, .secondBelow = 24, .entryHeight = 50};

// The answer stores a new entry in the session, which sets the actions and the recovery time
// afresh.
void renew() {
    send(pt_ROLE_RenewArena_REQ{.roleId = g_Player.roleId});
}

}  // namespace

void ArenaLayer::init() {
    shakePointsLabel_ = addFigure("摇摇点：", {10, 490}, 120);
    editionLabel_ = addLabel("", {50, 340}, {.size = 18, .anchor = Anchor::Left, .maxWidth = 230});
    const auto timeLeft = addFigure("结束：", {50, 310}, Middle);
    scoreLabel_ = addFigure("积分：", {50, 286}, Middle);
    addPicture("arena/kuang2.png", FramePlace);
    head_ = addPicture(DefaultHead, FramePlace, {.scale = StandInScale});
    recoveryBar_ = addBar("arena/prog_red.png", 140);
    actionsBar_ = addBar("arena/prog_green.png", 100);
    addButton({"Common/tiaozhan_normal.png", "Common/tiaozhan_highlight.png"}, {136, 47},
              [this] { menuFightingCallBack(); });
    results_ = add<FightLogLayer>(LogArea, 20, Colors::Black, LogLines);
    results_->setZOrder(5);

    // The panel's one-second beat runs while it is on the scene: the recovery, the end of the edition and the own
    // head all move with it. The end stays at zero.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::Never,
                                 .away = Countdown::Away::Stops,
                                 .writesAtStart = true,
                                 .writesBeforeCounting = false};
    endClock_ = add<Countdown>(rules, [timeLeft](int64_t seconds) { timeLeft->setText(formatCountdown(seconds)); });
    endClock_->onEveryTick = [this] {
        // Both run on each beat, so they return early when there is nothing to do.
        recover();
        updataheadShow();
    };
    // Comes last because it starts endClock_. The values are the fields' own defaults, 1 and 1,
    // with no time left.
    updateinformation(mostActions_, recoveryPeriod_, 0);
}

std::shared_ptr<Label> ArenaLayer::addFigure(const char* name, Point position, float valueX) {
    const auto caption = addLabel(name, position, {.size = 24, .color = Parchment, .anchor = Anchor::Left});
    // Each call overwrites this, so the lowest figure has to be added last; in init that is the
    // score at y 286.
    figuresBottom_ = caption->bounds().y;
    return addLabel("", {valueX, position.y}, {.color = Parchment, .anchor = Anchor::Left, .maxWidth = 105});
}

ArenaLayer::Bar ArenaLayer::addBar(const char* fill, float y) {
    const auto track = addPicture("Mission/mission_prog_e.png", {Middle, y});
    track->setScale(0.8f, 1);
    // Taken after the scaling, so the fill starts at the narrowed track's left edge and the
    // caption keeps to its width.
    const Rect bounds = track->bounds();
    return {addAt<Gauge>({bounds.x, y}, fill),
            addLabel("", {Middle, y}, {.color = Parchment, .maxWidth = bounds.width}), bounds.top()};
}

void ArenaLayer::Bar::show(const char* name, int32_t value, int32_t maximum) const {
    fill->setValue(value, maximum);
    caption->setText(fmt::sprintf("%s:%d/%d", name, value, maximum));
}

void ArenaLayer::onEnter() {
    headPath_ = g_Player.headPath;
    // Starts again from the seconds the clock itself has left, so it goes on where it stood.
    endClock_->start(endClock_->secondsLeft());
}

void ArenaLayer::updateinformation(int32_t mostActions, int32_t recoveryPeriod, int64_t secondsToEnd) {
    mostActions_ = mostActions;
    recoveryPeriod_ = recoveryPeriod;
    // The edition's number is not a parameter, so the session must hold the new edition before
    // this is called. The labels follow at the next updataShow.
    edition_ = session().arena.value9;
    endClock_->start(secondsToEnd);
}

void ArenaLayer::updataEnterinformation() {
    const RoleEnterArenaData_NET& entry = session().arenaEntry;
    score_ = entry.value2;
    actions_ = entry.value3;
    // A negative time becomes 0, at which recover stands still.
    recoveryLeft_ = std::max(entry.value4, 0);
    shakePoints_ = entry.value8;
    updataShow();
}

void ArenaLayer::recover() {
    // With full actions nothing recovers. At 0 the request is already out, so it is not repeated
    // on later beats: from 3, three beats lead to one renew, and counting resumes when an entry
    // brings a new time.
    if (actions_ >= mostActions_ || recoveryLeft_ <= 0) return;
    --recoveryLeft_;
    updataShow();
    if (recoveryLeft_ == 0) renew();
}

void ArenaLayer::updataheadShow() {
    // Without a path the head is asked for again on each beat, until netHead delivers one.
    if (headPath_.empty()) return updateheadPath(g_Player.roleId, g_Player.headKey);
    // Keeps the picture from being set and fitted anew each second.
    if (shownPath_ == headPath_) return;
    shownPath_ = headPath_;
    head_->setPicture(engine::assetExists(headPath_) ? headPath_ : DefaultHead);
    // Read after setPicture, as it is the new picture's height that has to fit. With a bar top of
    // 150, a figures' bottom of 250 and a height of 80, the room of 100 gives scale 1.25, below
    // 1.4. The centre goes to 150 + 50 = 200, above the usual 182, and the head fills the room
    // exactly.
    const float side = head_->size().height;
    const float scale = std::min(DownloadedScale, (figuresBottom_ - recoveryBar_.top) / side);
    head_->setScale(scale);
    head_->setPosition({DownloadedPlace.x, std::max(DownloadedPlace.y, recoveryBar_.top + side * scale / 2)});
}

void ArenaLayer::updateheadPath(int32_t roleId, const std::string& headKey) {
    if (headKey != "0") getUseHead(roleId, HeadTarget::PlayerRow);
}

void ArenaLayer::updataShow() {
    shakePointsLabel_->setText(std::to_string(shakePoints_));
    scoreLabel_->setText(std::to_string(score_));
    editionLabel_->setText(editionTitle(edition_));
    // The bar shows the time still to wait, so it empties towards the next action: 30 of 60
    // seconds is half full.
    recoveryBar_.show("行动点恢复", recoveryLeft_, recoveryPeriod_);
    actionsBar_.show("行动点", actions_, mostActions_);
}

void ArenaLayer::AddDataResult(const std::string& outcome, const std::string& gains) {
    results_->AddDataResult(outcome, gains);
}

void ArenaLayer::netHead(int32_t roleId, const std::string& path) {
    // try_emplace keeps a path the session already has for this role, while the own head below
    // takes the new one. The next beat shows it.
    session().headPaths.try_emplace(roleId, path);
    if (roleId == g_Player.roleId) headPath_ = path;
}

void ArenaLayer::menuFightingCallBack() {
    // Judged by the last entry received, so without actions no request is sent.
    if (actions_ <= 0) return screens().popupPrompt("你已经精疲力竭，失去战斗力");
    send(pt_ROLE_FightArena2_REQ{.roleId = g_Player.roleId});
}

void ArenaLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::Arena, ScreenId::MainMenu, true);
}

}  // namespace bxxl
