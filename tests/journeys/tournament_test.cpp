/*
 * Plays the tournament: fights, the recovery of action points, the ranking, the past champions,
 * the report and the boxes bought with points. Tests either let the practice server answer by its
 * own rules or replace an answer with chosen numbers, and push messages where something has to
 * arrive late or unasked. The tabs share one panel, so several tests leave a tab and return to it
 * to see that nothing is doubled, lost or out of order. List positions are measured against a row
 * at rest, and time is held still where a movement is checked midway.
 */
#include "character/catalog.h"
#include "social/tournament/ranking_layer.h"
#include "tests/support/social_journey.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"

namespace bxxl {
namespace {

namespace world = practice::world;
using testing::IsEmpty;

constexpr const char* FightButton = "Common/tiaozhan_normal.png";
// The tabs are written downwards, one character to a line, and a tap has to name the text with its
// line breaks.
constexpr const char* ReportTab = "战\n报";
constexpr const char* RankingTab = "本\n届\n排\n名";
constexpr const char* ChampionsTab = "历\n届\n盟\n主";

class Tournament : public SocialJourney {
protected:
    void SetUp() override {
        SocialJourney::SetUp();
        logInAsVeteran();
    }

    void enter() { player.tap("MainMenu/main_wulindahui.png"); }
};

TEST_F(Tournament, FightUntilExhaustedRecoverAndReadTheReport) {
    // The refusal must leave the player in the main menu, since enter is called again from there
    // once the normal answer is restored.
    server.refuse<pt_ROLE_GetArena_REQ>("大会尚未开始");
    enter();
    EXPECT_TRUE(player.sees("大会尚未开始"));
    dismiss();
    server.restore<pt_ROLE_GetArena_REQ>();
    enter();
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_TRUE(player.sees("第21届武林大会"));
    EXPECT_TRUE(player.sees("行动点:5/5"));

    for (int fight = 0; fight < 5; ++fight) {
        player.tap(FightButton);
        EXPECT_TRUE(player.sees("战胜了"));
        if (fight == 0) shot("tournament_fight_result");
        dismiss();
    }
    EXPECT_TRUE(player.sees("310"));
    // The five fights have used up the five action points. The client turns the sixth away itself,
    // so the request count stays at 5.
    player.tap(FightButton);
    EXPECT_TRUE(player.sees("你已经精疲力竭，失去战斗力"));
    EXPECT_EQ(server.count<pt_ROLE_FightArena2_REQ>(), 5);
    dismiss();

    // 35 s are enough for one renewal and too short for a second, which takes the points from 0 to
    // 1.
    player.run(35);
    EXPECT_EQ(server.count<pt_ROLE_RenewArena_REQ>(), 1);
    EXPECT_TRUE(player.sees("行动点:1/5"));

    // Another tab is opened first, so the count of one shows that coming back leaves no second
    // copy of the line. The veteran begins with 2 fights, and the 5 above make 7.
    player.tap(ChampionsTab);
    player.tap(ReportTab);
    EXPECT_EQ(player.count("本届已出战7场"), 1u);
    EXPECT_TRUE(player.sees("你战胜了了尘，获得30积分"));
    shot("tournament_report");
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Tournament, ThePanelFollowsPushesAndSurvivesOddNumbers) {
    // value3 holds the action points and value4 the recovery's progress. With 5 of 5 points
    // nothing recovers, so the display still reads 2 after five seconds.
    server.answer<pt_ROLE_EnterArena_REQ>(RoleEnterArenaData_NET{.value3 = 5, .value4 = 2});
    server.answer<pt_ROLE_RenewArena_REQ>(RoleEnterArenaData_NET{.value3 = 6, .value4 = -4}, 0,
                                          std::string("时辰未到"));
    enter();
    player.run(5);
    EXPECT_TRUE(player.sees("行动点恢复:2/30"));

    // Here value3 is the limit: at 5 of 9 the recovery starts and leads to one renewal. value8 is
    // a time in seconds, 3661 = 3600 + 60 + 1, and value9 the edition.
    server.push(pt_Push_ArenaRefresh_RESP::id, ArenaData_NET{.value3 = 9, .value8 = 3661, .value9 = 22});
    settle();
    EXPECT_TRUE(player.sees("01:01:01"));
    player.run(10);
    EXPECT_TRUE(player.sees("第22届武林大会")) << "drawn with the recovery";
    EXPECT_EQ(server.count<pt_ROLE_RenewArena_REQ>(), 1);
    EXPECT_TRUE(player.sees("时辰未到"));
    // The renewal answered with -4, which is shown as 0/0 and must not set off further requests.
    EXPECT_TRUE(player.sees("行动点恢复:0/0"));
    EXPECT_TRUE(player.sees("行动点:6/9"));
}

TEST_F(Tournament, AFightBringsWeaponChangesAndADrop) {
    enter();
    practice::Role& role = server.role();
    const auto result = world::fightResult(role, *server.findRole(2024));
    // Both changes are made before the answer is put together, because it carries the role's
    // values as they are at that moment. The veteran's three swords and these two make the 5
    // expected below.
    const auto sword = role.giveWeapon(world::Weapon::WoodenSword, 2);
    role.attack.attack = 4321;
    server.answer<pt_ROLE_FightArena2_REQ>(role.data, result, RoleEnterArenaData_NET{.value3 = 2}, 7, 8, 9, true,
                                           std::vector{sword}, role.attack, 1, role.giveWeapon(world::Weapon::Spear));
    player.tap(FightButton);
    EXPECT_TRUE(player.sees(world::findWeapon(world::Weapon::Spear)->name));
    EXPECT_EQ(ownedWeapons(world::Weapon::WoodenSword), 5);
    EXPECT_EQ(ownedWeapons(world::Weapon::Spear), 5);
    EXPECT_EQ(g_Player.attack, 4321);
    dismiss();

    // This is the other fight message, pushed without a request. It too has to show its result and
    // update the action points.
    server.push(pt_ROLE_FightArena_RESP::id, result, RoleEnterArenaData_NET{.value3 = 1}, 7, 8);
    settle();
    EXPECT_TRUE(player.sees("阿朱砂"));
    EXPECT_TRUE(player.sees("行动点:1/5"));
}

TEST_F(Tournament, TheRankingFillsOnlyItsFirstNineRowsAndOpensADetail) {
    enter();
    player.tap(RankingTab);
    letRowsFill();
    EXPECT_EQ(server.count<pt_ROLE_ArenaTopDetail_REQ>(), 9);
    EXPECT_TRUE(player.sees("积分：210"));
    shot("tournament_ranking");
    // The two drags bring the lower rows into view. Those past the ninth stay empty, so the name
    // looked for below must be missing.
    for (int drag = 0; drag < 2; ++drag) player.drag({400, 60}, {400, 460});
    letRowsFill();
    EXPECT_EQ(server.count<pt_ROLE_ArenaTopDetail_REQ>(), 9) << "dragging asks for no further rows";
    EXPECT_FALSE(player.sees("花想容"));
    for (int drag = 0; drag < 2; ++drag) player.drag({400, 460}, {400, 60});

    // Pulled down past its top, the list bounces back: most of the way in half the time, and home after 0.3 s.
    const float rest = player.find("独孤寒").y;
    // The row's lower edge lies at 482 - 94 = 388 and the name 78 above it, at 466.
    EXPECT_FLOAT_EQ(rest, 482 - 94 + 78);
    // Time stands still during the drag, so the 0.15 s below are counted from the release. By then
    // 76.6% of the way is done and 23.4 of the 100 points remain; the further 0.2 s pass the end
    // at 0.3 s.
    player.holdTime(true);
    player.drag({400, 200}, {400, 100});
    player.run(0.15f);
    EXPECT_NEAR(player.find("独孤寒").y - rest, -100 * (1 - 0.766), 5);
    player.run(0.2f);
    player.holdTime(false);
    EXPECT_FLOAT_EQ(player.find("独孤寒").y, rest);

    // The edition's banner stays on the screen, under the other tabs' own titles at its place.
    const auto drawnOverBanner = [this](std::string_view title) {
        const driver::Sight own = player.node(title);
        for (const driver::Sight& edition : player.nodes("第21届武林大会")) {
            if (edition.at == own.at) return own.place > edition.place;
        }
        return false;
    };
    player.tap(ChampionsTab);
    EXPECT_TRUE(drawnOverBanner("历届盟主"));
    // Each banner's strip is its picture at 1.19 times, centred under the title's picture.
    const auto strips = player.nodes("arena/ling_bg1.png");
    EXPECT_FALSE(strips.empty());
    for (const driver::Sight& strip : strips) {
        EXPECT_EQ(strip.at, Point(369, 507));
        EXPECT_NEAR(strip.size.width, 528 * 1.19, 0.5);
        EXPECT_NEAR(strip.size.height, 46 * 1.19, 0.5);
    }
    player.tap(ReportTab);
    EXPECT_TRUE(drawnOverBanner("战报"));
    shot("tournament_report_after_ranking");
    player.tap(RankingTab);
    letRowsFill();

    // From the row's lower edge at 388 the rank number lies 50 up, at (80, 438). The tap below
    // falls inside the same row, at (153, 446).
    EXPECT_EQ(player.node("1").at, Point(55 + 25, rest - 78 + 50));
    player.tap(Point{55 + 98, player.find("独孤寒").y - 20});
    EXPECT_TRUE(player.sees("独孤寒 ID:2001"));
    // Closing the detail leads to the report and not to the ranking, so the ranking's tab has to
    // be opened again.
    player.tap(CloseButton);
    EXPECT_TRUE(player.sees("本届已出战2场"));
    player.tap(RankingTab);
    letRowsFill();
    EXPECT_TRUE(player.sees("独孤寒"));

    screens().find<RankingLayer>()->menuUpdateCallBack();
    settle();
    EXPECT_TRUE(player.sees("武林大会每日两场"));
    // The rules lie over the panel and have to be left before the close button can be tapped.
    player.tap("返回");
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Tournament, TheRankingTakesTheOrderOfItsLatestAnswer) {
    enter();
    server.ignore<pt_ROLE_ArenaTop_REQ>();
    player.tap(RankingTab);
    player.tap(ReportTab);
    // The answer comes late, when the tab has been left.
    server.push(pt_ROLE_ArenaTop_RESP::id, std::vector<int32_t>{2001, 2002});
    settle();
    server.answer<pt_ROLE_ArenaTop_REQ>(std::vector<int32_t>{2002, 2001});
    player.tap(RankingTab);
    letRowsFill();
    // y grows upwards, so the larger value is the higher row.
    EXPECT_GT(player.find("慕容雪").y, player.find("独孤寒").y);
}

TEST_F(Tournament, TheRankingFollowsTheFingerAtAnyGuideStep) {
    enter();
    player.tap(RankingTab);
    letRowsFill();
    g_Player.guideStep = 20;
    const float rest = player.find("苏小婉").y;
    player.drag({400, 100}, {400, 200});
    player.run(1);
    // The list has to move by the full 100 points and stay there, although a guide step is set.
    EXPECT_NEAR(player.find("苏小婉").y, rest + 100, 1);
}

TEST_F(Tournament, TheChampionsComeInPages) {
    // A head that the session holds already is shown without asking.
    constexpr const char* KnownHead = "AddSchool/head_icon_hs0.png";
    // Stored before the panel opens, so that the first champion's row finds the picture in the
    // session.
    session().headPaths[2001] = KnownHead;
    enter();
    player.tap(ChampionsTab);
    player.run(1);
    EXPECT_TRUE(player.sees("第20届盟主"));
    EXPECT_GE(player.count(KnownHead), 1u);
    shot("tournament_champions");
    // Pulled down past its top, the list bounces back as the ranking does.
    const float rest = player.find("第20届盟主").y;
    player.holdTime(true);
    player.drag({400, 300}, {400, 200});
    player.run(0.15f);
    EXPECT_NEAR(player.find("第20届盟主").y - rest, -100 * (1 - 0.766), 5);
    player.run(0.2f);
    player.holdTime(false);
    EXPECT_FLOAT_EQ(player.find("第20届盟主").y, rest);
    player.tap(Point{120, 430});
    EXPECT_TRUE(player.sees("独孤寒 ID:2001"));
    player.tap(CloseButton);

    player.tap(ChampionsTab);
    // Six drags of 400 points go past the end of the list and make it ask for its later pages.
    for (int drag = 0; drag < 6; ++drag) player.drag({400, 60}, {400, 460});
    player.run(1);
    EXPECT_TRUE(player.sees("第1届盟主"));
    std::vector<int32_t> starts;
    for (const auto& request : server.all<pt_ROLE_ArenaGetWeekTopRecord_REQ>()) starts.push_back(request.start);
    // Twenty champions come in pages of nine, from 0, 9 and 18, the last with two. Opening the tab
    // twice may ask for a page again, so repeats are allowed.
    EXPECT_THAT(starts, testing::IsSupersetOf({0, 9, 18}));
    // With the last page loaded, further dragging must not ask for more.
    server.forgetRequests();
    player.drag({400, 60}, {400, 160});
    EXPECT_EQ(server.count<pt_ROLE_ArenaGetWeekTopRecord_REQ>(), 0);
}

TEST_F(Tournament, ShakePointsBuyABox) {
    enter();
    player.tap("arena/wulin_lj.png");
    shot("tournament_boxes");
    // Buttons are counted from zero and boxes from one, so button 2 asks for box 3. The shortage
    // of points is the server's answer, as the request does go out.
    player.tap("领取", 2);
    EXPECT_EQ(server.last<pt_ROLE_UseYYPoint2_REQ>().box, 3);
    EXPECT_TRUE(player.sees("摇摇点不足"));
    dismiss();

    player.tap("领取", 0);
    EXPECT_TRUE(player.sees("获得物品"));
    EXPECT_EQ(ownedItems(world::Item::FirstTournamentBox), 1);
    EXPECT_THAT(player.texts(), testing::Contains("60"));
    // The result is closed by its slot, so the box panel beneath it stays open until the tap that
    // follows.
    screens().closeSlot(Slot{player.popups().at(0)});
    player.tap(Point{300, 320});
    EXPECT_FALSE(player.sees("领取"));
}

}  // namespace
}  // namespace bxxl
