/*
 * Runs the war's arena, which shows both unions, the player's qi and the round's clock. One
 * countdown drives the round and the qi, and requests go out when either runs down. The answers
 * are stored in the session first and then reach the layer through updataEnterinformation() or
 * updataEnterinformationbase(). Both call takeFromStore() before they redraw, because the labels
 * and bars show the layer's fields. Head pictures go their own way: a path is kept per side and
 * drawn by updataheadShow().
 */
#include "union/war/union_fight_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "protocol/display/name_text.h"
#include "ui/boxes/fight_zhufu_popup.h"
#include "ui/layer_manage.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/head_picture.h"
#include "union/war/war_timetable.h"
#include "world/fight/fight_log_layer.h"

namespace bxxl {
namespace {

constexpr int PopupDepth = 6;
constexpr int OverTheRest = 5;
constexpr float OpponentHeadScale = 0.7f;
constexpr float OwnHeadScale = 0.8f;
constexpr float Column = ScreenCenter.x + 40;
constexpr float BarX = ScreenCenter.x + 20;
constexpr TextStyle Line{.color = Parchment, .anchor = Anchor::Left};

void renew() {
    // The answer stores a new member record and timetable and then has the arena redraw, which
    // sets the clock and the qi's wait again.
    send(pt_GroupWar_Renew_REQ{.roleId = g_Player.roleId});
}

void roundOver() {
    // The state is the one that the last answer stored. In a state other than the two below
    // nothing is sent.
    const int32_t state = session().warTimetable.state;
    if (state == WarState::Round) renew();
    // Entering again brings the next round's opponent.
    if (state == WarState::Break) send(pt_GroupWar_MemberSignUp_REQ{.roleId = g_Player.roleId});
}

}  // namespace

void UnionFightLayer::init() {
    addPicture("arena/scene_fight.png", ScreenCenter - Point{0, 50})->setScale(1, 1.1f);
    opponent_.head = addAt<HeadPicture>(ScreenCenter + Point{120, 120}, OpponentHeadScale);
    // One column down from just above the middle; the larger lines need a little more room.
    float y = ScreenCenter.y + 48;
    // The gap is taken off before y is returned, so it is the distance to the line above: from 48
    // over the middle, the score lands at 22 and the VS at -4.
    const auto next = [&y](float gap) { return y -= gap; };
    opponent_.name = addLabel("", {Column, y}, {.size = 24, .color = Parchment, .anchor = Anchor::Left});
    opponent_.score_ = addLabel("", {Column, next(26)}, Line);
    addLabel("VS", {Column, next(26)}, {.size = 24, .color = Parchment, .anchor = Anchor::Left});
    own_.name = addLabel("", {Column, next(26)}, Line);
    own_.score_ = addLabel("", {Column, next(24)}, Line);
    addLabel("我的积分：", {Column, next(24)}, Line);
    playerScoreLabel_ = addLabel("", {Column, next(24)}, Line);
    // No round is known before the first entry answer.
    round_ = addLabel("第0轮结束:", {Column, next(24)}, Line);
    timeLeft_ = addLabel(formatCountdown(0), {Column, next(24)}, {.color = Colors::Red, .anchor = Anchor::Left});
    own_.head = addAt<HeadPicture>({80, 120}, OwnHeadScale);
    // One beat for the qi and the round: the round's label keeps its text until the first tick, and the tick that
    // finds no time left sends for what comes next.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::OnTheTickAfterZero,
                                 .away = Countdown::Away::Stops,
                                 .writesAtStart = false,
                                 .writesBeforeCounting = false};
    clock_ = add<Countdown>(
        rules, [this](int64_t seconds) { timeLeft_->setText(formatCountdown(seconds)); }, [] { roundOver(); });
    // The qi has no timer of its own; its seconds pass only with this clock's ticks.
    clock_->onEveryTick = [this] { recoverQi(); };

    recovery_ = addBar("arena/prog_red.png", 140);
    qiBar_ = addBar("arena/prog_green.png", 100);
    const auto fight = makeButton(Pictures::standard(), {}, [this] { menuFightingCallBack(); },
                                  {.caption = "挑战", .size = StandardCaption});
    // The size is known only once the button is made. Half of it is added so that a button placed
    // by its middle has its upper left corner 40 right of and 250 below the screen's centre.
    const Size size = fight->size();
    fight->setPosition(ScreenCenter + Point{40 + size.width / 2, -250 - size.height / 2});
    addChild(fight, OverTheRest);
    results_ = add<FightLogLayer>(Rect{60, 50, 460, 480});
    results_->setZOrder(OverTheRest);
    // No answer has been taken yet, so this draws the fields' first values: both bars read 0/1.
    updataShow();
}

UnionFightLayer::Bar UnionFightLayer::addBar(const char* fill, float y) {
    // The track is placed by BarX, but the fill starts at the track's left edge, which is
    // therefore read back from the placed picture.
    const Rect track = addPicture("Mission/mission_prog_e.png", {BarX, y})->bounds();
    return {addAt<Gauge>({track.x, y}, fill), addLabel("", {BarX, y}, {.color = Parchment})};
}

void UnionFightLayer::Bar::show(const char* name, int64_t value, int64_t maximum) const {
    fill->setValue(value, maximum);
    caption->setText(fmt::sprintf("%s:%d/%d", name, value, maximum));
}

void UnionFightLayer::updataEnterinformationbase(const UnionItemSimpleData& own, const UnionItemSimpleData& opponent,
                                                 int32_t opponentScore) {
    takeFromStore();
    own_.summary = own;
    opponent_.summary = opponent;
    opponent_.score = opponentScore;
    updataShow();
    UpdateMsgShow();
}

void UnionFightLayer::updataEnterinformation() {
    takeFromStore();
    own_.score = session().ownUnionWar.value5;
    opponent_.score = session().opposingUnionWar.value5;
    updataShow();
    UpdateMsgShow();
}

void UnionFightLayer::takeFromStore() {
    const GroupWarMemberData_NET& member = session().ownWarMember;
    const int64_t secondsLeft = session().warTimetable.secondsLeft;
    // A running clock keeps its beat.
    if (clock_->isCounting() || secondsLeft <= 0) {
        // This branch also takes a clock that isn't counting when no time is left, so that it
        // isn't started with nothing to count.
        clock_->set(secondsLeft);
    } else {
        clock_->start(secondsLeft);
    }
    // A negative wait is held to 0, which recoverQi() takes as no wait at all.
    secondsToQi_ = std::max(member.value16, 0);
    qi_ = member.value11;
    qiCeiling_ = member.value12;
    recoveryPeriod_ = member.value13;
    playerScore_ = member.value9;
}

// The round's clock is written by the tick alone.
void UnionFightLayer::updataShow() {
    playerScoreLabel_->setText(fmt::sprintf("%d", playerScore_));
    own_.score_->setText(fmt::sprintf("%d", own_.score));
    opponent_.score_->setText(fmt::sprintf("%d", opponent_.score));
    // Each line is held to a name's length: a long union name pushes out the caption after it.
    own_.name->setText(cutName((own_.summary.name.empty() ? "公会" : own_.summary.name) + "积分："));
    opponent_.name->setText(opponent_.summary.name.empty() ? "没有对手" : cutName(opponent_.summary.name + "积分："));
    // This bar shows the wait that is left, not the time gone by: with 30 of 120 seconds to go it
    // reads 30/120, and it runs down to 0.
    recovery_.show("气恢复", secondsToQi_, recoveryPeriod_);
    qiBar_.show("气", qi_, qiCeiling_);
}

void UnionFightLayer::UpdateMsgShow() {
    // This is kept apart from updataShow(), which recoverQi() also calls on a tick, so the round's
    // caption changes only when an answer arrives.
    round_->setText(roundCaption(session().warTimetable, session().ownUnionWar.value13));
}

void UnionFightLayer::recoverQi() {
    // The second test also stops repeated requests. A wait of 1 drops to 0 and asks once; the
    // ticks after that return here until an answer sets a new wait.
    if (qi_ >= qiCeiling_ || secondsToQi_ <= 0) return;
    --secondsToQi_;
    updataShow();
    // The qi itself isn't raised here: the answer brings both the new amount and the next wait.
    if (secondsToQi_ == 0) renew();
}

void UnionFightLayer::menuFightingCallBack() {
    // The test uses the qi of the last answer taken. With none left, no request goes out and no
    // loading display is raised; otherwise the fight's answer takes that display down.
    if (qi_ <= 0) return;
    send(pt_GroupWar_Fight_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void UnionFightLayer::updataheadShow() {
    for (Side* side : {&own_, &opponent_}) {
        // A side with a known path is drawn at once. One without is looked up if it has a union id
        // and a head key, and is otherwise left as it is.
        if (!side->headPath.empty()) {
            side->head->showPath(side->headPath);
        } else if (side->summary.unionId > 0 && !side->summary.leaderHeadKey.empty()) {
            updateheadPath(side->summary.unionId, side->summary.leaderHeadKey);
        }
    }
}

void UnionFightLayer::updateheadPath(int32_t unionId, const std::string& headKey) {
    // A path the session already knows is used straight away, which saves a request.
    if (const std::string known = session().get_head_Path_By_id(unionId); !known.empty())
        return netHead(unionId, known);
    if (headKey != "0") getUseHead(unionId, HeadTarget::PlayerRow);
}

void UnionFightLayer::netHead(int32_t unionId, const std::string& path) {
    // An entry already stored for this id is kept, since try_emplace() doesn't overwrite. The
    // sides below take the new path in either case, and drawing it is left to updataheadShow().
    session().headPaths.try_emplace(unionId, path);
    for (Side* side : {&own_, &opponent_}) {
        if (side->summary.unionId == unionId) side->headPath = path;
    }
}

void UnionFightLayer::AddDataResult(const std::string& outcome, const std::string& gains) {
    results_->AddDataResult(outcome, gains);
}

void UnionFightLayer::menuFightzhufuCallBack() {
    addChild(engine::make<FightZhufuPopup>(FightZhufuPopup::Kind::WarMultiplier), PopupDepth);
}

void UnionFightLayer::menuReturnCallBack() {
    screens().UnionFightToScene();
}

void UnionFightLayer::onExit() {
    Screen::onExit();
    // A clock left running could go on sending requests for an arena that is off the stage. The
    // war screen keeps the arena, and the answer to the next entry starts the clock again in
    // takeFromStore().
    clock_->stop();
}

}  // namespace bxxl
