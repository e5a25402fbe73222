/*
 * Plays the fights reached from the world map and the main menu: copy fights limited by attempts,
 * gate keepers beaten one after another, and tax collected by map. Checks compare the screen and
 * g_Player with what the server holds or was asked. Failures are provoked by replacing a handler,
 * refusing a request or changing the server's role. Animations and time-outs take clock time, so
 * several checks depend on when run or waitFor is called.
 */
#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "tools/server/world.h"
#include "ui/layer_manage.h"
#include "world/copies/recruit_copy_data_layer.h"

namespace bxxl {
namespace {

using namespace practice;
using testing::IsEmpty;

constexpr char FightButton[] = "Friend/button_fight.png";
constexpr char TaxMarker[] = "MapBg/yin1.png";

class CopiesJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        logInAsVeteran();
    }

    void openWorldMap() {
        screens().sceneToMapMenu();
        settle();
    }

    // Taps near the screen's left edge until no popup is left. The limit of four ends the loop if
    // one will not close, and the assertion reports it; a failed assertion leaves this helper
    // alone, so the calling test goes on.
    void closePopups() {
        for (int left = 4; left > 0 && !player.popups().empty(); --left) player.tap({8, 300});
        ASSERT_THAT(player.popups(), IsEmpty());
    }
};

TEST_F(CopiesJourney, FightingTheGuardUsesAttemptsWhichCanBeBought) {
    const int32_t spears = ownedWeapons(world::Weapon::Spear);
    const int32_t iron = ownedItems(world::Item::Iron);
    openWorldMap();
    player.tap("MapBg/copyfight.png");
    EXPECT_TRUE(player.sees("行动点:5/5"));

    player.tap("挑战");
    EXPECT_TRUE(player.sees("获得20经验"));
    closePopups();
    // The newest result stands clear of the status bar's values.
    const engine::Rect newest = player.node("战胜了拦路山贼").bounds;
    // y grows upwards, so the result's top edge is y plus height and the bar's lower edge is its
    // y.
    EXPECT_LE(newest.y + newest.height, player.node("Common/player_state.png").bounds.y);
    EXPECT_TRUE(player.sees("采花大盗"));
    EXPECT_TRUE(player.sees("行动点:4/5"));
    for (int left = 4; left > 0; --left) {
        player.tap("挑战");
        closePopups();
    }
    shot("copy-fight");
    EXPECT_GT(player.find("你输给蒙面高手").y, player.find("战胜了江洋飞贼").y);
    EXPECT_EQ(ownedWeapons(world::Weapon::Spear), spears + 2);
    EXPECT_EQ(ownedItems(world::Item::Iron), iron + 1);
    EXPECT_EQ(g_Player.attack, server.role().attack.attack);

    const int32_t gold = g_Player.gold;
    player.tap("挑战");
    // The first fight and the four in the loop used all 5 attempts, so this press offers a
    // purchase instead of sending a sixth request.
    EXPECT_EQ(server.count<pt_ROLE_FightCarbon_REQ>(), 5);
    player.tap("确定");
    EXPECT_TRUE(player.sees("行动点:5/5"));
    EXPECT_EQ(g_Player.gold, gold - 10);

    // Emptied on the server alone; g_Player keeps its sum, so the shortage is the server's answer.
    server.role().data.gold = 0;
    player.tap("购买");
    player.tap("元宝不足");
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MapMenu);
}

TEST_F(CopiesJourney, AFailedEntryWaitsOutTheOverlayAndNoAttemptsADayDrawAnEmptyBar) {
    server.on<pt_ROLE_EnterCarbon_REQ>([](Client& client, const auto&) { client.fail("busy"); });
    openWorldMap();
    player.tap("MapBg/copyfight.png");
    // The failed answer does not lift the overlay; it stays until the time-out, which 15 seconds
    // reach.
    EXPECT_NE(screens().popupAt(Slot::Loading), nullptr);
    player.run(15);
    player.tap("网络超时，请稍后再试！");
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_TRUE(player.sees("没有对手"));

    // Sent without a new request and with the daily total left at its default, so the bar must
    // still be drawn for 3 attempts out of 0.
    server.push(pt_ROLE_EnterCarbon_RESP::id, RoleEnterCopyFightData_NET{.attemptsLeft = 3}, EnemyCopyFightData_NET{});
    settle();
    EXPECT_TRUE(player.sees("行动点:3/0"));
}

// The world map and the copy, gate and boss screens go back by their own bars, and none of them retitles the status
// bar; the rankings have no bar, so the status bar's close button leads back to the map.
TEST_F(CopiesJourney, TheWorldMapsScreensLeaveTheStatusBarsTitleAlone) {
    // Opening the package puts its title on the status bar, where it stays as a mark: a screen
    // that retitled the bar would remove it.
    player.tap("MainMenu/icon_package_normal.png");
    EXPECT_TRUE(player.sees("背包"));
    player.tap("Common/close.png");
    openWorldMap();
    EXPECT_FALSE(player.sees("世界地图"));
    for (const char* entry : {"MapBg/copyfight.png", "MapBg/guanka.png"}) {
        player.tap(entry);
        EXPECT_TRUE(player.sees("背包")) << entry;
        player.tap("返回");
        EXPECT_EQ(player.screen(), ScreenId::MapMenu) << entry;
    }

    player.tap("MapBg/yxp1.png");
    EXPECT_EQ(player.screen(), ScreenId::HeroList);
    EXPECT_TRUE(player.sees("背包"));
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MapMenu);
}

TEST_F(CopiesJourney, BeatingAGateKeeperBringsTheNextAndTaxIsCollectedByMap) {
    openBuilding(player, "闯关");
    shot("gate-keepers");
    EXPECT_TRUE(player.sees("云雨婆婆"));
    EXPECT_EQ(player.count(TaxMarker), 3u);

    player.tap(FightButton);
    player.run(0.5f);
    shot("gate-keepers-fighting");
    // The request goes out after the fight's animation. Half a second in, a second press and a tap
    // on the tax are ignored, so both counts are still 0.
    player.tap(FightButton);
    player.tap(TaxMarker, 0);
    EXPECT_EQ(server.count<pt_ROLE_FightCarbonGate_REQ>() + server.count<pt_ROLE_GainCarbonGateByMlv_REQ>(), 0);
    player.waitFor("战胜了");
    shot("gate-keeper-result");
    closePopups();
    player.run(2);
    EXPECT_EQ(server.count<pt_ROLE_FightCarbonGate_REQ>(), 1);
    EXPECT_EQ(server.last<pt_ROLE_FightCarbonGate_REQ>().gateId, 6);
    EXPECT_TRUE(player.sees("黑衣香主"));
    EXPECT_EQ(ownedItems(world::Item::Potion), 6);

    const int64_t silver = g_Player.silver;
    // Markers are indexed from 0, so index 1 is the second map, sent as mapLevel 2. Its marker
    // goes once the tax is collected, from 3 to 2.
    player.tap(TaxMarker, 1);
    EXPECT_EQ(server.last<pt_ROLE_GainCarbonGateByMlv_REQ>().mapLevel, 2);
    EXPECT_EQ(g_Player.silver, silver + 25000);
    EXPECT_EQ(player.count(TaxMarker), 2u);
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

// The screen is kept from one visit to the next, and the player's own column with it.
TEST_F(CopiesJourney, TheGateScreenShowsTheAttackOfTodayAndNoKeeperOnceAllAreBeaten) {
    openBuilding(player, "闯关");
    EXPECT_TRUE(player.sees(fmt::format("攻:{}", g_Player.attack)));
    player.tap("Common/close.png");
    // Changed while the screen is away: a kept screen that did not refresh the column on entry
    // would show the old value.
    g_Player.attack += 100;
    openBuilding(player, "闯关");
    EXPECT_TRUE(player.sees(fmt::format("攻:{}", g_Player.attack)));

    const std::string lastKeeper = session().gateKeeperTable.back().text4;
    // Reports each keeper as beaten without a fight, to reach the end of the table, where there is
    // no next keeper to draw.
    for (const RecruitBaseNPCData& keeper : session().gateKeeperTable) {
        screens().updataRecruitCopyFightResult(GateState::Done, keeper.value1);
    }
    settle();
    EXPECT_FALSE(player.sees(lastKeeper));
    EXPECT_FALSE(player.sees(FightButton));
}

TEST_F(CopiesJourney, AGateStaysUntilItsKeeperIsBeaten) {
    openWorldMap();
    player.tap("MapBg/guanka2.png");
    player.tap(FightButton);
    // Closing before the animation ends drops the fight: nothing is sent, and the gate can be
    // entered again.
    player.tap("Common/close.png");
    player.tap("MapBg/guanka2.png");
    EXPECT_EQ(server.count<pt_ROLE_FightCarbonGate_REQ>(), 0);

    // Without the animation the outcome need not be waited for, and an attack of 1 makes it a
    // loss.
    screens().isOpenAnimation = false;
    server.role().attack.attack = 1;
    player.tap(FightButton);
    player.tap("你输了");
    // A refusal is told at once, and the overlay stays to its time-out.
    server.refuse<pt_ROLE_FightCarbonGate_REQ>("血不足");
    player.tap(FightButton);
    EXPECT_TRUE(player.sees("血不足"));
    EXPECT_NE(screens().popupAt(Slot::Loading), nullptr);
    player.run(15);
    player.tap("网络超时，请稍后再试！");
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_TRUE(player.sees("云雨婆婆"));
}

}  // namespace
}  // namespace bxxl
