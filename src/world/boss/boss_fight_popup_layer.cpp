#include "world/boss/boss_fight_popup_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/boss/boss_member_list_layer.h"
#include "world/boss/bosses.h"

namespace bxxl {
namespace {

constexpr Rect Panel{220, 10, 520, 530};
constexpr float ColumnX = 630;
constexpr float HeadSide = 90;

}  // namespace

void BossFightPopupLayer::init() {
    addVeil();
    addBox("arena/scene_fight.png", Panel.center(), {.stretch = Panel.size()});
    lines_ = add<BossFightResultLayer>(Rect{242, 20, 270, 500}, 18.f);
    addBoss();
    addAt<HeadPicture>({ColumnX, 190}, HeadSide, g_Player.roleId, g_Player.headKey);
    addLabel(fmt::format("攻击:{}", g_Player.attack), {ColumnX, 124}, {.outlined = true});
    attackButton_ = addTextButton("挑战", {ColumnX, 70}, [this] { attack(); });
    attackButton_->setVisible(false);
}

void BossFightPopupLayer::addBoss() {
    const TextStyle caption{.anchor = Anchor::Right, .outlined = true};
    const TextStyle value{.anchor = Anchor::Left, .maxWidth = 100, .outlined = true};
    bossPicture_ = addAt<HeadPicture>({ColumnX, 465}, HeadSide);
    bossName_ = addLabel("没有对手", {ColumnX, 396}, {.size = 24, .maxWidth = 190, .outlined = true});
    addLabel("血:", {ColumnX - 10, 358}, caption);
    bossBlood_ = addLabel("0", {ColumnX - 4, 358}, value);
    addLabel("倒计时:", {ColumnX - 10, 326}, caption);
    const auto seconds = addLabel("0", {ColumnX - 4, 326}, value);
    // The fight's seconds fall once a second and rest at zero; the popup's timer stops when it leaves.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::Never,
                                 .away = Countdown::Away::Stops,
                                 .writesAtStart = true,
                                 .writesBeforeCounting = false};
    countdown_ = add<Countdown>(rules, [seconds](int64_t left) { seconds->setText(std::to_string(left)); });
    seconds_ = seconds;
}

void BossFightPopupLayer::onEnter() {
    if (auto* members = screens().find<BossMemberListLayer>()) members->beginFightPopup();
}

void BossFightPopupLayer::updataEnterinformation() {
    if (session().bossTeam.empty()) return;
    const CarbonTeamVOData_NET& team = session().bossTeam.front();
    const CarbonTeamNpcVOData_NET boss = findBoss(team.npcId);
    teamId_ = team.teamId;
    bossPicture_->showPath(boss.picture);
    bossName_->setText(boss.name);
    bossBlood_->setText(std::to_string(team.bossBlood));
    if (team.countdown > 0) {
        countdown_->start(team.countdown);
    } else {
        countdown_->set(team.countdown);
        seconds_->setText(std::to_string(team.countdown));
    }
    attackButton_->setVisible(true);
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
