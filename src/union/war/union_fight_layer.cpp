#include "union/war/union_fight_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/boxes/fight_zhufu_popup.h"
#include "ui/layer_manage.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/head_picture.h"
#include "union/war/war_timetable.h"
#include "world/fight/fight_log_layer.h"

namespace bxxl {
namespace {

constexpr float Middle = ScreenCenter.x;
constexpr int PopupDepth = 6;

void renew() {
    send(pt_GroupWar_Renew_REQ{.roleId = g_Player.roleId});
}

void menuFightingCallBack() {
    if (session().ownWarMember.value11 <= 0) return;
    send(pt_GroupWar_Fight_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

}  // namespace

void UnionFightLayer::init() {
    backdrop_ = addBackdrop("Common/bg.png");
    addPanel("arena/scene_fight.png", {30, 16, 900, 476});
    addPicture("Union/war_plate.png", {Middle, 142});
    own_ = addSide(250);
    opponent_ = addSide(710);
    addLabel("VS", {Middle, 380}, {.size = 56, .color = Parchment, .outlined = true});
    playerScore_ = addLabel("", {Middle, 232}, {.size = 22, .color = Parchment, .outlined = true});
    round_ = addLabel("", {Middle, 198}, {.size = 22, .color = Parchment, .anchor = Anchor::Right, .outlined = true});
    const auto timeLeft = addLabel(formatCountdown(0), {Middle + 8, 198},
                                   {.size = 22, .color = Colors::Red, .anchor = Anchor::Left, .outlined = true});
    recovery_ = addBar("arena/prog_red.png", 154);
    qi_ = addBar("arena/prog_green.png", 120);
    addTextButton("挑战", {Middle, 64}, menuFightingCallBack);
    results_ = add<FightLogLayer>(Rect{50, 30, 270, 210});

    // One beat serves both clocks: an update leaves the round's label alone until the next tick, and a round that
    // has run out acts one tick after it showed zero.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::OnTheTickAfterZero,
                                 .away = Countdown::Away::Stops,
                                 .writesAtStart = false,
                                 .writesBeforeCounting = false};
    phaseClock_ = add<Countdown>(
        rules, [timeLeft](int64_t seconds) { timeLeft->setText(formatCountdown(seconds)); }, [this] { endPhase(); });
    phaseClock_->onEveryTick = [this] { recoverQi(); };
    updataShow();
}

UnionFightLayer::Side UnionFightLayer::addSide(float x) {
    addPicture("Union/war_plate.png", {x, 366}, {.stretch = {260, 204}});
    return {
        .head = addAt<HeadPicture>({x, 400}, 96.f),
        .name = addLabel("", {x, 324}, {.size = 24, .color = Parchment, .maxWidth = 244, .outlined = true}),
        .score = addLabel("", {x, 288}, {.size = 30, .color = Parchment, .outlined = true}),
    };
}

UnionFightLayer::Bar UnionFightLayer::addBar(const char* fill, float y) {
    const Rect track = addPicture("Mission/mission_prog_e.png", {Middle, y})->bounds();
    return {addAt<Gauge>({track.x, y}, fill), addLabel("", {Middle, y}, {.size = 18, .outlined = true})};
}

void UnionFightLayer::Bar::show(const char* name, int64_t value, int64_t maximum) const {
    fill->setValue(value, maximum);
    caption->setText(fmt::sprintf("%s:%d/%d", name, value, maximum));
}

void UnionFightLayer::updataEnterinformationbase(const UnionItemSimpleData& own, const UnionItemSimpleData& opponent) {
    own_.summary = own;
    opponent_.summary = opponent;
    updataEnterinformation();
}

void UnionFightLayer::updataEnterinformation() {
    const int64_t secondsLeft = session().warTimetable.secondsLeft;
    phaseClock_->set(secondsLeft);
    if (secondsLeft > 0) phaseClock_->start(secondsLeft);
    qiSeconds_ = std::max(session().ownWarMember.value16, 0);
    updataShow();
}

void UnionFightLayer::updataShow() {
    const PlayerSession& store = session();
    own_.name->setText((own_.summary.name.empty() ? "公会" : own_.summary.name) + "积分：");
    own_.score->setText(std::to_string(store.ownUnionWar.value5));
    opponent_.name->setText(opponent_.summary.name.empty() ? "没有对手" : opponent_.summary.name + "积分：");
    opponent_.score->setText(std::to_string(store.opposingUnionWar.value5));
    playerScore_->setText(fmt::sprintf("我的积分：%d", store.ownWarMember.value9));
    round_->setText(roundCaption(store.warTimetable, store.ownUnionWar.value13));
    qi_.show("气", store.ownWarMember.value11, store.ownWarMember.value12);
    recovery_.show("气恢复", qiSeconds_, store.ownWarMember.value13);
}

void UnionFightLayer::recoverQi() {
    // Qi itself only rises with the answer to the request.
    const GroupWarMemberData_NET& member = session().ownWarMember;
    if (member.value11 >= member.value12 || qiSeconds_ <= 0) return;
    --qiSeconds_;
    updataShow();
    if (qiSeconds_ == 0) renew();
}

void UnionFightLayer::endPhase() {
    const int32_t state = session().warTimetable.state;
    if (state == WarState::Round) renew();
    // Entering again brings the next round's opponent.
    if (state == WarState::Break) send(pt_GroupWar_MemberSignUp_REQ{.roleId = g_Player.roleId});
}

void UnionFightLayer::updataheadShow() {
    for (const Side* side : {&own_, &opponent_}) {
        const UnionItemSimpleData& summary = side->summary;
        if (!summary.leaderHeadPath.empty()) {
            side->head->showPath(summary.leaderHeadPath);
        } else if (summary.leaderId > 0 && !summary.leaderHeadKey.empty()) {
            updateheadPath(summary.leaderId, summary.leaderHeadKey);
        }
    }
}

void UnionFightLayer::updateheadPath(int32_t id, const std::string& headKey) {
    if (const std::string known = session().get_head_Path_By_id(id); !known.empty()) return netHead(id, known);
    if (headKey != "0") getUseHead(id, HeadTarget::PlayerRow);
}

void UnionFightLayer::netHead(int32_t id, const std::string& path) {
    session().headPaths.try_emplace(id, path);
    for (Side* side : {&own_, &opponent_}) {
        if (side->summary.leaderId == id) side->summary.leaderHeadPath = path;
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

void UnionFightLayer::onEnter() {
    // Inside the war's screen it would hide the tabs.
    backdrop_->setVisible(screens().currentLayer() == this);
}

void UnionFightLayer::onExit() {
    phaseClock_->stop();
}

}  // namespace bxxl
