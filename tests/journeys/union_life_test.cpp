#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/union_chat_data.h"
#include "tests/support/union_journey.h"
#include "tools/server/world.h"
#include "tools/server/world/roles.h"
#include "tools/server/world/unions.h"
#include "ui/layer_manage.h"
#include "union/chat/union_chat_info_layer.h"
#include "union/chat/union_chat_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/missions/new_un_miss_list_layer.h"
#include "union/news/union_dynamic_layer.h"
#include "union/own_union.h"
#include "union/storage/union_storage_layer.h"

namespace bxxl {
namespace {

namespace world = practice::world;

constexpr char Claim[] = "Common/lingqu_normal.png";
constexpr char Join[] = "Common/button_start.png";
constexpr char Close[] = "Common/close.png";
constexpr char StorageTab[] = "仓\n库", NewsTab[] = "动\n态", MissionsTab[] = "任\n务", FormationsTab[] = "阵\n法";
constexpr Point Outside{60, 300};

class UnionLife : public UnionJourney {
protected:
    void openTab(std::string_view tab, int32_t post = UnionPost::Leader) {
        logInWithPost(post);
        visitUnion();
        player.tap(tab);
    }
    void openOverview() {
        openTab(NewsTab);
        screens().getUnionControlInstance()->memberListToManage();
        settle();
    }
    void askPrice(std::string_view text) {
        player.tap(player.find("Friend/add_edit.png"));
        player.type(std::string(10, '\b') + std::string(text));
        player.tap("调价");
    }
};

TEST_F(UnionLife, TheLeaderSetsAPriceAndClaimsAnItemAndAWeapon) {
    openTab(StorageTab);
    shot("union_storage_tab");
    player.tapNear(Claim, "金创药:12");
    shot("union_storage_popup_leader");
    // From the hub's grid an item is named again where a weapon is described.
    EXPECT_FALSE(player.sees("恢复100点血"));
    askPrice("");
    askPrice("20");
    // A touch elsewhere on the panel takes the keyboard, and what was typed is no longer offered.
    player.tap(player.find("Friend/add_edit.png"));
    player.type("40");
    player.tap({280, 390});
    player.tap("调价");
    EXPECT_EQ(server.count<pt_Group_StorageSetPrice_REQ>(), 0);
    // Touched again, the field offers what it holds, typed to since or not: the "20" and the "40".
    player.tap(player.find("Friend/add_edit.png"));
    player.tap("调价");
    EXPECT_EQ(server.last<pt_Group_StorageSetPrice_REQ>().price, 2040);
    player.tapNear(Claim, "金创药:12");
    askPrice("x5");
    expectPrompt("价格必须大于0");
    player.tapNear(Claim, "金创药:12");
    askPrice("35");
    EXPECT_TRUE(player.sees("35帮贡"));

    const int32_t potions = ownedItems(world::Item::Potion), spears = ownedWeapons(world::Weapon::Spear);
    player.tapNear(Claim, "金创药:12");
    player.tap("领取");
    EXPECT_EQ(ownedItems(world::Item::Potion), potions + 1);
    EXPECT_TRUE(player.sees("金创药:11"));
    ASSERT_EQ(player.popups().size(), 1u);
    screens().closePopup();

    player.tapNear(Claim, "霸王枪:2");
    player.tap("领取");
    EXPECT_EQ(ownedWeapons(world::Weapon::Spear), spears + 1);
    EXPECT_EQ(player.popups().size(), 1u);
    shot("union_storage_weapon_claimed");
}

TEST_F(UnionLife, TheStorageGridScrollsFromAnywhereAndBouncesBack) {
    openTab(StorageTab);
    const float rest = player.find("金创药:12").y;
    player.drag({200, 260}, {200, 200});  // begun beside the grid, and down past its start
    player.run(0.1f);
    EXPECT_LT(player.find("金创药:12").y, rest);
    player.run(0.3f);
    EXPECT_EQ(player.find("金创药:12").y, rest);

    // Two units of travel make a drag, which presses nothing.
    const Point claim = player.find(Claim);
    player.drag(claim, claim + Point{0, 2});
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(UnionLife, BackFromElsewhereTheStorageAndTheNewsStayStillUntilTheyAreChosenAgain) {
    openTab(StorageTab);
    const auto pulls = [this](std::string_view row) {
        const float rest = player.find(row).y;
        player.drag({700, 200}, {700, 150});
        const bool moved = player.find(row).y != rest;
        player.run(0.5f);
        return moved;
    };
    const auto awayAndBack = [this] {
        player.tap(Close);
        visitUnion();
    };
    awayAndBack();
    EXPECT_FALSE(pulls("金创药:12"));
    player.tap(NewsTab);
    player.tap(StorageTab);
    EXPECT_TRUE(pulls("金创药:12"));

    player.tap(MissionsTab);
    awayAndBack();
    EXPECT_TRUE(pulls("洒扫山门"));
}

TEST_F(UnionLife, AMemberClaimsOnlyWhatTheContributionLeftCovers) {
    server.findRole(world::RoleId::Veteran)->contribution = 160;
    openTab(StorageTab, UnionPost::Member);
    player.tapNear(Claim, "金创药:12");
    EXPECT_FALSE(player.sees("调价"));
    player.tap("领取");
    screens().closePopup();

    // The hub learns what is left with the union's next detail.
    player.tap(Close);
    visitUnion();
    player.tap(StorageTab);
    player.tapNear(Claim, "150帮贡");
    EXPECT_FALSE(player.tryTap("领取"));
    shot("union_storage_popup_member");
    player.tap(Outside);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(UnionLife, AMissionCostsEnergyAndMakesTheNews) {
    openTab(MissionsTab);
    const int32_t energy = g_Player.energy;
    player.tapNear(Claim, "巡夜值更");
    EXPECT_EQ(g_Player.energy, energy - 40);
    EXPECT_EQ(session().unionDetail.amount9, 301200);
    player.tapNear(Claim, "巡夜值更");
    expectPrompt("今天已经做过该任务");

    player.tap(NewsTab);
    EXPECT_TRUE(player.sees("完成了任务巡夜值更"));
    shot("union_news_tab");
    player.tap(MissionsTab);
    server.refuse<pt_Group_GetMessage_REQ>("暂无动态");
    player.tap(NewsTab);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(UnionLife, JoiningAndSummoningCompleteAFormation) {
    openTab(FormationsTab);
    EXPECT_TRUE(player.sees("完成阵法需要3人(1/3)"));
    player.tap(Join);
    EXPECT_TRUE(player.sees("进度    67%"));
    player.tap(Join);
    expectPrompt("你已经在阵中");
    shot("union_formation");

    const int32_t gold = g_Player.gold;
    player.tap("召唤");
    EXPECT_EQ(g_Player.gold, gold - 10);
    EXPECT_TRUE(player.sees("熟练度 50/100"));
    EXPECT_FALSE(player.sees("苏小婉"));

    player.tap("召唤");
    player.tap("召唤");
    EXPECT_TRUE(player.sees("小米x2"));
    player.tap("召唤");
    EXPECT_TRUE(player.sees("五行阵"));
    EXPECT_TRUE(player.sees("熟练度 0/200"));
}

TEST_F(UnionLife, ASummonThatSpendsTheFundsIsGatedByTheFundsLeft) {
    world::unions(server)[world::UnionId::Veterans].amount9 = 7000;
    openTab(FormationsTab);
    player.tap(Join);
    ASSERT_TRUE(player.sees(Join));
    // The third place fills, and the drill costs the union 5000 of its funds.
    player.tap("召唤");
    EXPECT_TRUE(player.sees("资金:2000"));
    EXPECT_TRUE(player.sees("公会资金不足"));
    EXPECT_FALSE(player.sees(Join));
}

TEST_F(UnionLife, AFormationsMembersShowTheHeadsAlreadyKnownAndOpenNoDetailFromTheHub) {
    std::vector<RoleGroupSkillData_NET> members;
    for (int32_t id = 2007; id <= 2012; ++id)
        members.push_back({id, server.findRole(id)->data.nickname, server.findRole(id)->data.headKey, 1});
    members.push_back({1, "小米", "1", 3});
    server.answer<pt_Group_GetSkill_REQ>(true, UnionSkillData_NET{.formationId = 3, .value3 = 6}, members);
    constexpr char Known[] = "Weapon/default_weapon.png";
    logInWithPost(UnionPost::Leader);
    session().headPaths[2008] = Known;
    visitUnion();
    server.forgetRequests();
    player.tap(FormationsTab);
    player.run(2);
    // At rest the strip starts at x 370 in its window from 15 to 595: the summoned helper first, the next member, and
    // then only the next one's edge.
    EXPECT_EQ(player.node("小米x3").center(), (Point{440, 195}));
    EXPECT_EQ(player.node("叶知秋").center(), (Point{540, 195}));
    // The others are asked for, but their pictures go to the formations' own screen, which the hub's panel is not.
    EXPECT_GE(server.count<pt_ROLE_GetRoleHead_REQ>(), 1);
    ASSERT_FALSE(session().get_head_Path_By_id(2007).empty());
    EXPECT_FALSE(player.sees(session().get_head_Path_By_id(2007)));
    EXPECT_FALSE(player.sees(Known));
    player.drag({580, 200}, {380, 200});
    EXPECT_TRUE(player.sees(Known));

    // A drag whose every move is short ends as a tap on the member under the finger.
    server.forgetRequests();
    const Point known = player.find(Known);
    player.drag(known, known - Point{36, 0});
    EXPECT_EQ(server.last<pt_ROLE_GetOtherRoleDetail_REQ>().targetRoleId, 2008);

    // The strip goes no further than one pitch past the last member, and shows the five last across its window.
    player.drag({580, 200}, {80, 200});
    EXPECT_EQ(player.node("醉三更").center(), (Point{465, 195}));
    EXPECT_EQ(player.node(server.findRole(2009)->data.nickname).center(), (Point{165, 195}));
    EXPECT_TRUE(player.sees(server.findRole(2008)->data.nickname));
    player.tap(player.find("醉三更") + Point{0, 60});
    EXPECT_EQ(server.last<pt_ROLE_GetOtherRoleDetail_REQ>().targetRoleId, 2012);
    EXPECT_EQ(player.screen(), ScreenId::UnionHub);
}

TEST_F(UnionLife, AFormationCannotBeJoinedWithoutQiOrWhenItIsUnknown) {
    server.findRole(world::RoleId::Veteran)->giveQi(-1000);
    world::unions(server)[world::UnionId::Veterans].amount9 = 100;
    openTab(FormationsTab);
    // Centred on the join button's point it would run 4 units under the tabs, so it ends where they begin.
    const driver::Sight qi = player.node("气不足");
    EXPECT_EQ(qi.center().y, 352);
    EXPECT_EQ(qi.bounds.x + qi.bounds.width, 896);
    EXPECT_FALSE(player.sees(Join));
    // With the qi restored the funds are short, which is said left of the tabs too.
    g_Player.gas = 1000;
    player.tap(NewsTab);
    player.tap(FormationsTab);
    const driver::Sight funds = player.node("公会资金不足");
    EXPECT_EQ(funds.bounds.x + funds.bounds.width, 896);  // where the tabs begin
    EXPECT_FALSE(player.sees(Join));

    server.answer<pt_Group_GetSkill_REQ>(true, UnionSkillData_NET{.formationId = 99}, 0);
    player.tap(NewsTab);
    player.tap(FormationsTab);
    EXPECT_FALSE(player.sees("三才阵"));
    EXPECT_FALSE(player.sees("召唤"));
}

TEST_F(UnionLife, TheOverviewsMembersButtonShowsTheMembersWhicheverTabWasChosen) {
    openOverview();
    ASSERT_TRUE(player.sees("arena/head_bg.png"));
    tapAndWait("成员");
    EXPECT_TRUE(player.sees("苏小婉"));
    EXPECT_FALSE(player.sees("arena/head_bg.png")) << "the news rows";
}

TEST_F(UnionLife, TheOverviewsFormationButtonPutsUpOnlyThePanelThatItsTabBuilt) {
    openOverview();
    const Point formations = player.find("阵法");
    server.forgetRequests();
    player.tap(formations);
    settle();
    EXPECT_EQ(server.count<pt_Group_GetSkill_REQ>(), 0);
    EXPECT_FALSE(player.sees("召唤"));

    // The hub's tabs stand over the overview, and leave it there.
    tapAndWait(FormationsTab);
    EXPECT_TRUE(player.sees("召唤") && player.sees("解散公会"));
    tapAndWait(NewsTab);
    EXPECT_FALSE(player.sees("召唤"));
    server.forgetRequests();
    player.tap(formations);
    EXPECT_TRUE(player.sees("召唤"));
    EXPECT_EQ(server.count<pt_Group_GetSkill_REQ>(), 0);
    EXPECT_FALSE(screens().popupAt(Slot::Loading));
}

TEST_F(UnionLife, AJoinWithoutAPanelLeavesTheOverlayToItsTimeOut) {
    logInWithPost(UnionPost::Leader);
    visitUnion();
    // The hub's own join asks for a formation that no union has.
    screens().getUnionControlInstance()->menuJoinCallBack();
    settle();
    expectPrompt("阵法不存在");
    EXPECT_FALSE(screens().popupAt(Slot::Loading));

    sendForOwnUnion<pt_Group_StudySkill_REQ>(1);
    screens().showLoading();
    settle();
    EXPECT_EQ(server.count<pt_Group_StudySkill_REQ>(), 2);
    EXPECT_TRUE(screens().popupAt(Slot::Loading));
    player.run(16);
    EXPECT_TRUE(player.sees("网络超时"));
}

TEST_F(UnionLife, TheFormationsAlsoWorkAsAScreenOfTheirOwn) {
    openTab(NewsTab);
    screens().SwitchLayerWithId(ScreenId::UnionHub, ScreenId::UnionFormations);
    sendForOwnUnion<pt_Group_GetSkill_REQ>();
    player.tap(Join);
    EXPECT_TRUE(player.sees("完成阵法需要3人(2/3)"));
    EXPECT_FALSE(screens().popupAt(Slot::Loading));
    shot("union_formation_screen");
    // On its own screen its members' heads arrive, and a head opens that member's detail.
    player.run(1);
    ASSERT_FALSE(session().get_head_Path_By_id(2004).empty());
    EXPECT_TRUE(player.sees(session().get_head_Path_By_id(2004)));
    player.tap(player.find("苏小婉") + Point{0, 60});
    EXPECT_EQ(player.screen(), ScreenId::FriendInfo);
    EXPECT_EQ(server.last<pt_ROLE_GetOtherRoleDetail_REQ>().targetRoleId, 2004);
    screens().detailBack();
    settle();
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::UnionHub);
}

TEST_F(UnionLife, TheOverviewsThreeScreensOpenEmptyAndLeadBack) {
    openOverview();
    player.tap("仓库");
    EXPECT_TRUE(player.sees("帮贡:840"));
    EXPECT_FALSE(player.sees("金创药"));
    screens().find<UnionStorageLayer>()->initData();
    screens().find<UnionStorageLayer>()->updatePriceData(world::Weapon::Spear, 99);
    shot("union_storage_screen");
    player.tap(player.find("霸王枪:2"));
    EXPECT_TRUE(player.sees("价格:99"));
    player.tap(Outside);
    player.tap("返回");

    player.tap("任务");
    NewUnMissDataListLayer& missions = screens().find<NewUnMissListLayer>()->list();
    missions.netMissionData();
    missions.netMissionData();
    EXPECT_EQ(missions.missionCount(), 4u);
    // The first row's places are measured from the list's top at 530, the next one's from 150 lower.
    EXPECT_EQ(player.node("队长:洒扫山门").at, (Point{140, 563}));
    EXPECT_EQ(player.node("队长:巡夜值更").at, (Point{140, 413}));
    // Four rows of 150 under the top at 530 go up until the last ends 68 above the foot, and no further.
    const float rest = player.find("巡夜值更").y;
    player.drag({480, 100}, {480, 500});
    EXPECT_GT(player.find("巡夜值更").y, rest + 100);
    EXPECT_LE(player.find("巡夜值更").y, rest + 600 + 68 - 530);
    const float pulled = player.find("巡夜值更").y;
    player.run(0.4f);
    EXPECT_EQ(player.find("巡夜值更").y, pulled) << "it stays where it was let go";
    player.drag({480, 500}, {480, 100});
    EXPECT_EQ(player.find("巡夜值更").y, rest);
    player.tapNear("Common/button_start2.png", "巡夜值更");
    EXPECT_EQ(player.count("Mission/mission_prog_f.png"), 1u);
    shot("union_mission_screen");
    player.tap("返回");

    player.tap("动态");
    EXPECT_EQ(server.count<pt_Group_GetMessage_REQ>(), 2);
    screens().find<UnionDynamicLayer>()->showUnionDynamicInfo(
        {{1, 0, 2005, "0", "洪九", "加入了公会", "03-06"}, {2, 0, 2004, "0", "苏小婉", "被任命为副会长", "03-07"}});
    EXPECT_GT(player.find("苏小婉在03-07").y, player.find("洪九在03-06").y);
    EXPECT_TRUE(player.node("苏小婉在03-07").bold && player.node("被任命为副会长").bold);
    shot("union_news_screen");
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::UnionHub);
}

TEST_F(UnionLife, NewsLeftOtherThanByItsReturnIsNotAskedForOnTheNextVisit) {
    openOverview();
    player.tap("动态");
    EXPECT_EQ(server.count<pt_Group_GetMessage_REQ>(), 2);  // the hub's tab and the screen

    screens().exitToLogin();
    settle();
    openOverview();
    server.forgetRequests();
    player.tap("动态");
    EXPECT_EQ(player.screen(), ScreenId::UnionNews);
    EXPECT_EQ(server.count<pt_Group_GetMessage_REQ>(), 0);
    EXPECT_EQ(screens().popupAt(Slot::Loading), nullptr);

    // Its return button lets the next visit ask again.
    player.tap("返回");
    player.tap("动态");
    EXPECT_EQ(server.count<pt_Group_GetMessage_REQ>(), 1);
    player.tap("返回");
}

TEST_F(UnionLife, TheChatShowsItsHistoryAndSendsLinesAndNotices) {
    openTab(NewsTab);
    screens().SceneToUnionChat();
    player.waitFor("今晚帮战，大家别迟到。");
    player.tap("发公告");
    player.type("明日卯时集合");
    const driver::Sight box = player.node("Common/popup_bg_s.png");
    EXPECT_EQ(box.bounds, (engine::Rect{260, 210, 440, 280}));
    const driver::Sight send = player.node("发送");
    EXPECT_EQ(send.fontSize, 20);
    EXPECT_TRUE(send.bold);
    EXPECT_EQ(player.node("明日卯时集合").font, "Arial");
    EXPECT_FLOAT_EQ(send.bounds.x + send.bounds.width / 2, 240);
    EXPECT_GT(send.bounds.y, 450);  // on a button that stands on y 450
    EXPECT_LT(send.bounds.y, 470);
    EXPECT_GT(player.node("明日卯时集合").bounds.y, 510);  // the field lies above the box
    shot("union_chat_input");
    player.tap("发送");
    EXPECT_TRUE(player.sees("明日卯时集合"));
    // The banner and the lines are written in the bold face.
    for (const driver::Sight& text : player.nodes()) {
        if (text.kind == driver::Sight::Kind::Text && text.color == Parchment) EXPECT_TRUE(text.bold) << text.name;
    }
    shot("union_chat");

    player.tap("发言");
    player.tap("发送");
    EXPECT_EQ(server.count<pt_Group_GroupChat_REQ>(), 0);
    server.refuse<pt_Group_GroupChat_REQ>("你已被禁言");
    player.tap("发言");
    player.type("收到");
    player.tap("发送");
    EXPECT_EQ(server.last<pt_Group_GroupChat_REQ>().text, "收到");
    expectPrompt("你已被禁言");

    // A text is cut to what 249 bytes hold.
    std::string longLine;
    for (int character = 0; character < 100; ++character) longLine += "言";
    screens().addUnionChatLine({.headKey = "0", .text = longLine});
    player.run(1);
    EXPECT_TRUE(player.sees(longLine.substr(0, 249)));
    EXPECT_FALSE(player.sees(longLine.substr(0, 252)));

    for (int line = 1; line <= 60; ++line)
        screens().addUnionChatLine({.headKey = "0", .text = fmt::format("第{}句", line)});
    player.waitFor("第60句");
    // The lines follow the finger only while it stays inside the panel, which ends at 460.
    const UnionChatInfoLayer& panel = *screens().find<UnionChatLayer>()->panel();
    player.drag({300, 100}, {300, 600});
    EXPECT_GT(panel.offset(), 300);
    EXPECT_LT(panel.offset(), 400);
    player.drag({300, 450}, {300, 100});
    EXPECT_EQ(panel.offset(), 0);
    for (int drag = 0; drag < 14; ++drag) player.drag({600, 90}, {600, 460});
    EXPECT_TRUE(player.sees("第11句"));
    EXPECT_FALSE(player.sees("第10句"));
    // The lines end above the bottom bar: no head hidden under it takes a tap meant for the return button.
    const driver::Sight back = player.node("返回");
    player.tap({back.center().x, back.bounds.top() - 2});
    EXPECT_EQ(player.screen(), ScreenId::Message);
}

TEST_F(UnionLife, OnlyTheLeaderMaySetTheChatsNotice) {
    openTab(NewsTab, UnionPost::ViceLeader);
    screens().SceneToUnionChat();
    player.waitFor("发言");
    EXPECT_FALSE(player.sees("发公告"));
}

}  // namespace
}  // namespace bxxl
