/*
 * Plays boss fights in a team from the screens' side against the practice server: creating,
 * joining, fighting, reporting and taking the reward. The tests reach the teams in two ways,
 * through the boss list over the map, which chooses a boss, or straight from the main menu. They
 * tap what the player would see and then check the requests the server received, the rows and
 * popups on the screen, and where closing leads. Some tests silence or replace a server answer,
 * which has to be done before the tap that asks for it.
 */
#include "character/catalog.h"
#include "tests/support/journey.h"
#include "tests/support/scene_nodes.h"
#include "tools/server/world.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using namespace practice;
using testing::IsEmpty;

constexpr char FightButton[] = "Friend/button_fight.png";
constexpr char CreateButton[] = "Common/chuangjian.png";
constexpr char ReportButton[] = "BossFight/zhankuang.png";

class BossJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        logInAsVeteran();
    }

    // Leaves the main menu for the map, so closing what is opened from here leads back to the map
    // and not to the main menu.
    void openBossList() {
        screens().sceneToMapMenu();
        settle();
        player.tap("MapBg/guanka.png");
    }

    void openTeams() {
        screens().switchFromMainMenu(ScreenId::BossTeamList, "组队");
        settle();
    }

    void hint(int32_t kind, std::string text) {
        server.push(pt_Push_Hint_RESP::id, Push_HintMessage_NET{.kind = kind, .text = std::move(text)});
        settle();
    }
};

TEST_F(BossJourney, ATeamIsCreatedBeatsItsBossAndTakesTheBox) {
    openBossList();
    shot("boss-list");
    player.tap(ReportButton);
    // With no fight behind the team there is no result to fetch, and the report button sends
    // nothing.
    EXPECT_EQ(server.count<pt_CarbonTeam_GetResult_REQ>(), 0);
    // Each row has the same button, so the boss's name picks the one that is meant.
    player.tapNear(FightButton, "黑风寨主");
    shot("boss-teams");
    player.tap(CreateButton);
    EXPECT_EQ(server.count<pt_CarbonTeam_CreateTeam_REQ>(), 1);
    shot("boss-team-members");
    EXPECT_TRUE(player.sees("人数: 3/ 5"));
    // Three members but two kick buttons: the leader has none.
    EXPECT_EQ(player.count("踢出"), 2u);
    player.tapNear("踢出", "队员:陆青崖");
    EXPECT_FALSE(player.sees("队员:陆青崖"));

    player.tap("开始");
    player.tap("点击进入战斗");
    player.run(3.2f);
    EXPECT_TRUE(player.sees("297"));
    player.tap("挑战");
    player.tap("挑战");
    shot("boss-fight");
    EXPECT_EQ(player.count("与队友合击"), 2u);
    const auto line = player.node("与队友合击");
    EXPECT_EQ(line.color, Colors::Black);
    EXPECT_EQ(line.fontSize, 18);
    player.tap({100, 300});
    player.tap("战\n报");
    player.tap("本\n队");
    player.tap("战\n报");
    shot("boss-team-report");
    // Still two lines after going to the team and back, so returning to the report does not add
    // its lines again.
    EXPECT_EQ(player.count("与队友合击"), 2u);
    // Pulled down, the report comes back with its first line at the top.
    const auto firstLine = [&] { return player.nodes("BossFight/team3.png").front().at; };
    EXPECT_EQ(firstLine(), (engine::Point{67, 480}));
    player.drag({360, 300}, {360, 240});
    player.run(0.4f);
    EXPECT_EQ(firstLine(), (engine::Point{67, 480}));
    // Pushed up, a report shorter than its window comes back to the same place.
    player.drag({360, 240}, {360, 300});
    player.run(0.4f);
    EXPECT_EQ(firstLine(), (engine::Point{67, 480}));

    player.tap("开始");
    player.tap("点击进入战斗");
    // At most three more blows, stopping as soon as the defeat shows; if the boss outlives them,
    // the tap after the loop finds nothing to hit.
    for (int left = 3; left > 0 && !player.sees("已被击败"); --left) player.tap("挑战");
    player.tap("已被击败");
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_TRUE(player.sees(CreateButton));

    player.tap("Common/close.png");
    EXPECT_TRUE(player.sees("领取x2"));
    player.tap(ReportButton);
    shot("boss-report-popup");
    EXPECT_TRUE(player.sees("队伍在云中鹤的领导下取得胜利"));
    EXPECT_TRUE(player.sees("洪九对黑风寨主发功"));
    // The report takes no touch and never closes itself: it goes with the list.
    player.tap("返回");
    EXPECT_EQ(screens().currentScreen(), ScreenId::MapMenu);
    EXPECT_EQ(screens().popupAt(Slot::GuessFistRecord), nullptr);
    EXPECT_FALSE(player.sees("洪九对黑风寨主发功"));

    player.tap("MapBg/guanka.png");
    player.tap("领奖");
    EXPECT_EQ(ownedItems(world::Item::InsightPill), 4);
    // Two boxes were offered before and one remains, so a tap takes a single box.
    EXPECT_TRUE(player.sees("领取x1"));
}

// Until the team's record comes, the fight shows no boss and no blood of its own.
TEST_F(BossJourney, TheFightWaitsForItsTeamsRecord) {
    openBossList();
    player.tapNear(FightButton, "黑风寨主");
    player.tap(CreateButton);
    player.tap("开始");
    // Silenced only now, after the team is set up, so that the request sent on entering the fight
    // is the one left without an answer.
    server.ignore<pt_CarbonTeam_GetTeamRecord_REQ>();
    player.tap("点击进入战斗");
    player.run(1);
    EXPECT_TRUE(player.sees("没有对手"));
    EXPECT_TRUE(player.sees("0:"));
    shot("boss-fight-waiting");
}

TEST_F(BossJourney, TeamsAreCreatedForTheChosenBossAndLeftWithTheScreen) {
    openTeams();
    player.tap("创建");
    // Coming from the main menu no boss was picked, and the team is made for the first one.
    EXPECT_EQ(server.last<pt_CarbonTeam_CreateTeam_REQ>().npcId, 1);
    player.tap("解散");
    EXPECT_FALSE(player.sees("队员:"));
    player.tap("队\n伍");
    player.tap("帮助");
    EXPECT_TRUE(player.sees("挑战怪物"));
    screens().exitHelp();
    settle();
    player.tap("Common/close.png");

    openBossList();
    player.drag({480, 150}, {480, 400});
    player.tapNear(FightButton, "铁掌魔君");
    // The chosen boss alone stands on the panel.
    EXPECT_TRUE(player.sees("铁掌魔君"));
    EXPECT_FALSE(player.sees("黑风寨主"));
    player.tap("创建");
    EXPECT_EQ(server.last<pt_CarbonTeam_CreateTeam_REQ>().npcId, 3);
    player.tap("Common/close.png");
    // One exit comes from the disbanding and one from closing the screen with a team still
    // standing; the close in between had no team to leave.
    EXPECT_EQ(server.count<pt_CarbonTeam_ExitTeam_REQ>(), 2);
    player.tapNear(FightButton, "铁掌魔君");
    EXPECT_FALSE(player.sees("加入")) << "the own team's tab stays chosen";
    player.tap("队\n伍");
    EXPECT_TRUE(player.sees("加入"));
}

TEST_F(BossJourney, TheTeamListStopsAboveTheButtonsBelowItAndNeverBelowItsRest) {
    openTeams();
    // Noted before the first drag, as the place to which the list must return after being pulled
    // too far down.
    const float restingTop = player.find("队长:顾长风").y;
    player.drag({400, 150}, {400, 600});
    // The last of the four rows ends at y 96, its join button standing clear of the text buttons at y 36.
    EXPECT_EQ(player.find("队长:独孤寒").y, 96 + 72 + 12);
    player.tap("刷新");
    EXPECT_EQ(player.find("队长:独孤寒").y, 96 + 72 + 12) << "a refresh keeps the place";
    player.drag({400, 500}, {400, 60});
    EXPECT_EQ(player.find("队长:顾长风").y, restingTop);
}

TEST_F(BossJourney, ALeadersHeadOpensTheDetailAndTheWayBackEndsOnTheMap) {
    openTeams();
    player.tap({102, 460});  // the first leader's head
    EXPECT_EQ(screens().currentScreen(), ScreenId::FriendInfo);
    // The first close goes back to the team list, and only the second leaves it for the main menu.
    player.tap("Common/close.png");
    EXPECT_TRUE(player.sees("加入"));
    player.tap("Common/close.png");
    EXPECT_EQ(screens().currentScreen(), ScreenId::MainMenu);
}

TEST_F(BossJourney, EachTeamRowAsksForItsLeadersHeadAndShowsItOnceItComes) {
    server.ignore<pt_ROLE_GetRoleHead_REQ>();
    // Requests made during the login must not count towards the rows' own.
    server.forgetRequests();
    openTeams();
    std::vector<std::pair<int32_t, std::string>> heads;
    for (const int32_t leader : {2013, 2007, 2003, 2001}) {
        const std::string& key = server.findRole(leader)->data.headKey;
        // The key "0" stands for no picture of one's own, and such a row asks for nothing.
        if (key != "0") heads.emplace_back(leader, key);
    }
    // With no leader left in the list the count below would be 0 against 0 and the loops would
    // check nothing.
    ASSERT_FALSE(heads.empty());
    EXPECT_EQ(server.count<pt_ROLE_GetRoleHead_REQ>(), std::ssize(heads));
    for (const auto& [leader, key] : heads) {
        // With the requests ignored, a picture can only come from the push that follows, so it
        // must not be there yet.
        EXPECT_EQ(shownPicture(goodsPicture(key)), nullptr) << leader;
        server.push(pt_ROLE_GetRoelHead_RESP::id, leader, key);
    }
    settle();
    for (const auto& [leader, key] : heads) EXPECT_NE(shownPicture(goodsPicture(key)), nullptr) << leader;
}

TEST_F(BossJourney, AMemberMayOnlyCallForHelpAndFight) {
    server.ignore<pt_ROLE_ChatGlobal_REQ>();
    openTeams();
    player.drag({400, 150}, {400, 400});
    player.tapNear("加入", "队长:独孤寒");
    player.tap("队伍已满");
    player.tapNear("加入", "队长:叶知秋");
    // Emptied on the server's side, so the refusal comes as its answer to the blow and not from a
    // check before sending.
    server.role().data.energy = 0;
    player.tap("点击进入战斗");
    player.tap("挑战");
    player.tap("能量不足");
    player.tap({100, 300});
    for (const char* leadersButton : {"开始", "解散", "踢出"}) EXPECT_FALSE(player.sees(leadersButton));

    player.tap("求助");
    EXPECT_EQ(server.last<pt_ROLE_ChatGlobal_REQ>().text, "来叶知秋的队伍帮我消灭赤练仙姑吧");
    // The button goes once help has been called for, so a member cannot flood the chat with it.
    EXPECT_FALSE(player.sees("求助"));

    // This kind takes the member straight back to the fight, where the attack button can be tapped
    // again without the leader's start.
    hint(25, "再战");
    player.tap("再战");
    // The handler replaces the usual fight with a refusal of status -2; after its text is
    // dismissed, the fight and the team's members are both gone.
    server.on<pt_CarbonTeam_Fight_REQ>(
        [](Client& client, const auto&) { client.raw(int8_t{-2}, std::string("太迟了"), 1); });
    player.tap("挑战");
    player.tap("太迟了");
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_FALSE(player.sees("队员:"));
    // Out of the team already, the player is told nothing by this kind of hint, while one of kind
    // 1 still shows.
    hint(24, "你被踢出了队伍");
    EXPECT_THAT(player.popups(), IsEmpty());
    hint(1, "系统维护");
    EXPECT_TRUE(player.sees("系统维护"));
}

TEST_F(BossJourney, ARefreshUpdatesKeepsAndDropsRows) {
    const auto team = [](int32_t id, const char* leader, int32_t members) {
        return CarbonTeamVOData_NET{
            .teamId = id, .leaderName = leader, .leaderHeadKey = "0", .memberCount = members, .maxMembers = 5};
    };
    server.answer<pt_CarbonTeam_GetTeamList_REQ>(std::vector{team(1, "甲", 1), team(2, "乙", 1)});
    openTeams();
    // Team 1 is gone, team 2 has grown and team 3 is new. The server names team 3 first, yet the
    // row that was there keeps its place above: y grows upwards, so the greater y is the higher
    // row.
    server.answer<pt_CarbonTeam_GetTeamList_REQ>(std::vector{team(3, "丙", 1), team(2, "乙", 4)});
    player.tap("刷新");
    EXPECT_FALSE(player.sees("队长:甲"));
    EXPECT_GT(player.find("队长:乙").y, player.find("队长:丙").y);
    EXPECT_TRUE(player.sees("人数: 4/ 5"));

    // An error has no text to show: the overlay tells of it at its time-out.
    server.on<pt_CarbonTeam_GetTeamList_REQ>([](Client& client, const auto&) { client.fail("busy"); });
    player.tap("刷新");
    player.run(15);
    player.tap("网络超时，请稍后再试！");
    EXPECT_THAT(player.popups(), IsEmpty());
    // The failed refresh leaves the rows of the last good list standing.
    EXPECT_TRUE(player.sees("队长:乙"));
}

}  // namespace
}  // namespace bxxl
