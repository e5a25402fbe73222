/*
 * Shows a team's fight from the record kept in the session. Entering makes the member screen
 * request that record; its answer calls updataEnterinformation, which fills the labels, sets the
 * clock, closes the loading overlay and uncovers the attack button. An attack goes to the server,
 * and a successful answer runs the same reload and adds a line to the log.
 */
#include "world/boss/boss_fight_popup_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/default_head.h"
#include "ui/layer_manage.h"
#include "world/boss/boss_member_list_layer.h"
#include "world/boss/bosses.h"

namespace bxxl {
namespace {

constexpr Rect Panel{220, 10, 520, 550};  // a touch that ends outside closes the popup
constexpr Point P = ScreenCenter;
constexpr float FaceScale = 0.7f;
constexpr Rect LineWindow{240, 20, 520, 460};
// Positions in the log count from its window's corner, so the window's origin is taken off: 410 -
// 240 and 450 - 20 put the first line at 170, 430.
constexpr FightLogLines Lines{
    .first = Point{410 - LineWindow.x, 450 - LineWindow.y}, .anchor = Anchor::Center, .box = {260, 50}};

}  // namespace

void BossFightPopupLayer::init() {
    addPicture("arena/scene_fight.png", P - Point{0, 50})->setScale(1.2f, 1.1f);
    lines_ = add<BossFightResultLayer>(LineWindow, 18.f, Colors::Black, Lines);
    addBoss();
    ownHead_ = addAt<HeadPicture>(P + Point{120, -120}, FaceScale);
    addLabel(fmt::sprintf("%s:%d", "攻击", g_Player.attack), P + Point{120, -180});
    attackButton_ = addTextButton("挑战", P + Point{120, -220}, [this] { attack(); });
    // Hidden until a team has been loaded: before that teamId_ is still -1 and attack would send
    // nothing.
    attackButton_->setVisible(false);
}

void BossFightPopupLayer::addBoss() {
    bossPicture_ = addPicture(DefaultHead, P + Point{120, 90}, {.scale = FaceScale});
    constexpr float x = P.x + 80;
    bossName_ = addLabel("没有对手", {x, P.y + 30});
    addLabel(fmt::sprintf("%s:", "血"), {x, P.y});
    // Its first text keeps a colon that the team's record then drops.
    bossBlood_ = addLabel(fmt::sprintf("%d:", 0), {x, P.y - 30});
    addLabel(fmt::sprintf("%s:", "倒计时"), {x, P.y - 60});
    seconds_ = addLabel("0", {P.x + 160, P.y - 60});
    // The fight's seconds fall once a second and rest at zero; the popup's timer stops when it leaves.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::Never,
                                 .away = Countdown::Away::Stops,
                                 .writesAtStart = true,
                                 .writesBeforeCounting = false};
    countdown_ = add<Countdown>(rules, [this](int64_t left) { seconds_->setText(std::to_string(left)); });
}

// Takes touches that begin anywhere, because the place where a touch ends decides whether the
// popup closes.
bool BossFightPopupLayer::onTouchBegan(const Touch&) {
    return true;
}

void BossFightPopupLayer::onTouchEnded(const Touch& touch) {
    if (!Panel.contains(toLocal(touch.location))) close();
}

// The popup does not know its team yet; the member screen does, and sends the request with its own
// team id.
void BossFightPopupLayer::onEnter() {
    if (auto* members = screens().find<BossMemberListLayer>()) members->beginFightPopup();
}

void BossFightPopupLayer::updataEnterinformation() {
    if (session().bossTeam.empty()) return;
    const CarbonTeamVOData_NET& team = session().bossTeam.front();
    const CarbonTeamNpcVOData_NET boss = findBoss(team.npcId);
    teamId_ = team.teamId;
    bossPicture_->setPicture(engine::assetExists(boss.picture) ? boss.picture : DefaultHead);
    bossName_->setText(boss.name);
    bossBlood_->setText(std::to_string(team.bossBlood));
    // Only a positive time starts the clock. Zero or less is set and written as it came.
    if (team.countdown > 0) {
        countdown_->start(team.countdown);
    } else {
        countdown_->set(team.countdown);
        seconds_->setText(std::to_string(team.countdown));
    }
    updataheadShow();
    screens().disMissLoading();
    attackButton_->setVisible(true);
}

void BossFightPopupLayer::updataheadShow() {
    if (!headPath_.empty()) return ownHead_->showPath(headPath_);
    // A picture that the session knows is kept here, and shown the next time.
    if (const std::string known = session().get_head_Path_By_id(g_Player.roleId); !known.empty()) {
        headPath_ = known;
        return;
    }
    // With a head key of "0" no picture is asked for, and the head stays as it is.
    if (g_Player.headKey != "0") getUseHead(g_Player.roleId, HeadTarget::PlayerRow);
}

void BossFightPopupLayer::AddDataResult(const std::string& line, const std::string& second) {
    lines_->AddDataResult(line, second);
}

void BossFightPopupLayer::attack() {
    if (teamId_ <= 0) return;
    send(pt_CarbonTeam_Fight_REQ{.roleId = g_Player.roleId, .teamId = teamId_});
    screens().showLoading();
}

}  // namespace bxxl
