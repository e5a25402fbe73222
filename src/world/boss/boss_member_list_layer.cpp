/*
 * Runs the screen of one boss team around team_, whose id goes into the team requests sent from
 * here. UpdateLeadInfor replaces that team and what depends on it; the member rows arrive
 * separately, through the answers' handlers. The fight popup and the battle report both fetch
 * their data through beginFightPopup.
 */
#include "world/boss/boss_member_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "world/boss/bosses.h"

namespace bxxl {
namespace {

constexpr float ButtonScale = 0.8f;
constexpr float LeaderHeadScale = 1;  // the picture at its own size
constexpr int ReportDepth = 10;

}  // namespace

void BossMemberListLayer::init() {
    addPicture("Common/bg.png", ScreenCenter, {.stretch = ScreenSize});
    page_ = addGroup();
    leader_ = page_->addGroup();
    list_ = page_->add<BossMemberDataListLayer>(Rect{0, 28, ScreenSize.width, 486});
    dissolveButton_ = page_->addTextButton(
        "解散", {595, 490}, [this] { exitTeam(); }, ButtonScale);
    page_->addTextButton(
        "刷新", {595, 440}, [this] { RefreshMemberList(); }, ButtonScale);
    report_ = add<BossTeamRecordLayer>();
    report_->setZOrder(ReportDepth);

    const auto start = [this] { send(pt_CarbonTeam_OpenFight_REQ{.roleId = g_Player.roleId, .teamId = team_.teamId}); };
    startButton_ = addTextButton("开始", {820, 132}, start, ButtonScale);
    helpButton_ = addTextButton(
        "求助", {820, 84}, [this] { askForHelp(); }, ButtonScale);
    hideReport();
    // An empty team is shown until an answer brings one. This has to come last, as it uses the
    // buttons, the list and the leader group made above.
    UpdateLeadInfor({});
}

void BossMemberListLayer::UpdateLeadInfor(CarbonTeamVOData_NET team) {
    team_ = std::move(team);
    // Starting, dissolving and kicking belong to the leader, so all three follow this one
    // comparison on every update.
    const bool leads = team_.leaderId == g_Player.roleId;
    startButton_->setVisible(leads);
    dissolveButton_->setVisible(leads);
    list_->setMayKick(leads);

    leader_->removeAllChildren();
    // The leader's picture is the one that the team list was given for that team.
    leader_->addAt<HeadPicture>(Point{815, 298}, LeaderHeadScale)
        ->showPath(session().get_head_Path_By_id(team_.leaderId));
    // One line of four texts, each a little after the one before.
    float x = 60;
    const auto addText = [&](std::string text, float gapAfter) {
        // Each text starts where x stands and then moves it on: a first text 100 wide puts the
        // second at 60 + 100 + 10 = 170.
        x += leader_->addLabel(std::move(text), {x, 525}, {.anchor = Anchor::Left})->size().width + gapAfter;
    };
    addText(fmt::sprintf("%s:%s", "队长", team_.leaderName), 10);
    addText(fmt::sprintf("%s:%s", "创建", team_.createdText), 20);
    addText(fmt::sprintf("%s:%d", "总攻", team_.totalAttack), 10);
    addText(fmt::sprintf("%s:%2d/%2d", "人数", team_.memberCount, team_.maxMembers), 0);
}

void BossMemberListLayer::RefreshMemberList() {
    send(pt_CarbonTeam_GetTeamMemberList_REQ{.roleId = g_Player.roleId, .teamId = team_.teamId});
    // The answer's handler sets the listed members and then calls clearNotRefreshData, the
    // counterpart of this call.
    list_->setShowListDataNotRefresh();
}

void BossMemberListLayer::beginFightPopup() {
    send(pt_CarbonTeam_GetTeamRecord_REQ{.roleId = g_Player.roleId, .teamId = team_.teamId});
    screens().showLoading();
}

// The report lies over the member screen, which stays as it is under it.
void BossMemberListLayer::menuZhanbaoCallBack() {
    beginFightPopup();
    report_->setVisible(true);
}

void BossMemberListLayer::hideReport() {
    report_->setVisible(false);
}

void BossMemberListLayer::exitTeam() {
    // A team id of 0 stands for no team, and nothing is sent.
    if (team_.teamId != 0) send(pt_CarbonTeam_ExitTeam_REQ{.roleId = g_Player.roleId, .teamId = team_.teamId});
}

void BossMemberListLayer::askForHelp() {
    send(pt_ROLE_ChatGlobal_REQ{
        .roleId = g_Player.roleId,
        .text = fmt::format("来{}的队伍帮我消灭{}吧", team_.leaderName, findBoss(team_.npcId).name)});
    // The button goes after one call for help, and UpdateLeadInfor does not bring it back.
    helpButton_->setVisible(false);
}

}  // namespace bxxl
