/*
 * Runs the team screen: it shows the chosen boss, asks for the teams, creates one and switches
 * between the tabs. Requests only go out from here; createTeamSuccess() and updateData() are
 * called from outside once the player's membership changes. The member screen is a separate screen
 * that showTab() looks up and attaches as a child, so it must be built before createTeamSuccess()
 * runs. npcId_ ties the boss panel to team creation and stays empty until a boss is chosen.
 */
#include "world/boss/boss_team_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "world/boss/boss_member_list_layer.h"
#include "world/boss/bosses.h"

namespace bxxl {
namespace {

constexpr float PanelX = 813;
constexpr float BottomRowY = 36;
constexpr Color BossNameColor{170, 173, 92};
constexpr char HelpText[] =
    "挑战怪物，创建或者加入一个团队，由队长发起挑战，更多的能量是击败BOSS的保证。\n\n"
    "击败怪物，则参与队员（当日击败BOSS次数不足3次的队员）都会得到宝箱奖励。";

}  // namespace

void BossTeamListLayer::init() {
    addPicture("Common/shop_bg_2.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    addPicture("BossFight/bg.png", {PanelX, 284});
    addButton({"arena/wulin_lj.png", "arena/wulin_lj_press.png"}, {PanelX, 452}, collectBossBox);
    boss_ = addGroup();
    createButton_ =
        addButton({"Common/chuangjian.png", "Common/chuangjian_select.png"}, {815, 81}, [this] { createTeam(); });
    addTeamsPage();
    addTabs();
    // With an empty table no boss is chosen, and createTeam() sends nothing until chooseBoss() is
    // called from elsewhere.
    if (!session().bossTable.empty()) chooseBoss(session().bossTable.front().npcId);
}

void BossTeamListLayer::addTeamsPage() {
    teamsPage_ = addGroup();
    list_ = teamsPage_->add<BossTeamDataListLayer>(Rect{0, 28, ScreenSize.width, 530});
    // The list lies at 2 and the buttons at 3, so rows dragged down to the bottom pass beneath the
    // buttons.
    list_->setZOrder(2);
    const auto addTextButton = [this](const char* caption, float x, Callback onTap) {
        teamsPage_->addButton(Pictures::standard(), {x, BottomRowY}, std::move(onTap), {.caption = caption, .z = 3});
    };
    addTextButton("刷新", 240, [this] { RefreshTeamListInfor(); });
    addTextButton("帮助", 400, [] { screens().entryHelp(HelpText); });
    // The create button stands under the list, clear of the status bar, and not at the top.
    addTextButton("创建", 560, [this] { createTeam(); });
}

void BossTeamListLayer::addTabs() {
    tabs_ = add<TabBar>([this](size_t tab) { showTab(tab); });
    // The member screen covers this one while it is shown, all but the tabs that switch back.
    tabs_->setZOrder(static_cast<int>(ScreenId::BossMemberList) + 1);
    const auto addTab = [this](const char* caption, float y) {
        return tabs_->addTab({"Business/shengyi_normal.png", "Business/shengyi_selected.png"}, {9, y},
                             {.caption = caption, .size = 24, .anchor = Anchor::BottomLeft});
    };
    // The tabs are added in the order of the Tab enum, because showTab() compares the index it
    // gets with those values. A new tab needs its place in both.
    addTab("队\n伍", 439);
    memberTabs_ = {addTab("本\n队", 335), addTab("战\n报", 231)};
    // The own team's tabs appear only with createTeamSuccess(), as there is nothing to show
    // before.
    for (const auto& tab : memberTabs_) tab->setVisible(false);
    tabs_->mark(Teams);
}

void BossTeamListLayer::chooseBoss(int32_t npcId) {
    npcId_ = npcId;
    const CarbonTeamNpcVOData_NET boss = findBoss(npcId);
    // The panel is rebuilt for each choice, so the former boss's picture and name have to go
    // first.
    boss_->removeAllChildren();
    // A boss missing from the table, or one whose picture is not among the assets, gets the
    // default head.
    boss_->addPicture(engine::assetExists(boss.picture) ? boss.picture : DefaultHead, {PanelX, 302});
    boss_->addLabel(boss.name, {PanelX, 194}, {.size = 24, .color = BossNameColor, .maxWidth = 210});
}

void BossTeamListLayer::onEnter() {
    RefreshTeamListInfor();
}

void BossTeamListLayer::onExit() {
    // Without a member screen there is no team to leave, and nothing is sent.
    if (auto* members = screens().find<BossMemberListLayer>()) members->exitTeam();
}

void BossTeamListLayer::RefreshTeamListInfor() {
    send(pt_CarbonTeam_GetTeamList_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
    // Marking the rows draws nothing, so the old teams stay visible until the answer has set the
    // ones that remain and dropped the others.
    list_->setShowListDataNotRefresh();
}

void BossTeamListLayer::createTeam() {
    if (!npcId_) return;
    send(pt_CarbonTeam_CreateTeam_REQ{.roleId = g_Player.roleId, .npcId = *npcId_});
    screens().showLoading();
}

void BossTeamListLayer::createTeamSuccess() {
    createButton_->setVisible(false);
    for (const auto& tab : memberTabs_) tab->setVisible(true);
    tabs_->mark(OwnTeam);
    showTab(OwnTeam);
}

void BossTeamListLayer::updateData() {
    createButton_->setVisible(true);
}

// The teams page is only hidden or shown, while the member screen is detached and attached. Both
// own-team tabs use that one screen, which shows either its members or its report.
void BossTeamListLayer::showTab(size_t tab) {
    teamsPage_->setVisible(tab == Teams);
    auto* members = screens().find<BossMemberListLayer>();
    if (!members) return;
    if (tab == Teams) return members->removeFromParent();

    constexpr int depth = static_cast<int>(ScreenId::BossMemberList);
    // Going from the own team to the report finds the screen attached already, and it must not be
    // added twice. Its depth is one below that of the tab bar, which therefore stays within reach.
    if (!members->parent()) addChild(members->shared_from_this(), depth, depth);
    if (tab == Report) {
        members->menuZhanbaoCallBack();
    } else {
        members->hideReport();
    }
}

}  // namespace bxxl

namespace bxxl {

void BossTeamListLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    list_->setHeadPath(roleId, path);
}

}  // namespace bxxl
