#include "character/player_attribute.h"
#include "engine/director.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"
#include "world/menu/main_menu_layer.h"

namespace bxxl {
namespace {

constexpr int32_t LastStep = 46;
constexpr Point Outside{30, 20};  // of every popup

class Guide : public Journey {
protected:
    // Touches what the game asks for: a bubble or a notice, or else the mask's hole. Where the guide leaves the player
    // alone, there is only a popup or a screen to close.
    static constexpr float LowUnderTheBar = 5;  // the full bar starts at y 508

    void doAsTold() {
        const auto* mask = screens().find<ShieldingLayer>();
        const std::vector<int> popups = player.popups();
        const int top = popups.empty() ? 0 : std::ranges::max(popups);
        if (top > static_cast<int>(Slot::GuideMask) || (top && !mask)) {
            player.tap(Outside);
        } else if (mask) {
            // Where the status bar lies over the top of a hole, a player taps the part below it.
            const Rect hole = mask->hole();
            if (!hole.empty()) player.tap({hole.center().x, std::min(hole.center().y, hole.y + LowUnderTheBar)});
        } else if (screens().currentScreen() != ScreenId::MainMenu) {
            leaveScreen();
        }
        player.run(0.6f);
    }

    void leaveScreen() {
        for (const auto* wayOut : {"Common/close.png", "返回"}) {
            if (player.sees(wayOut) && player.tryTap(wayOut)) return;
        }
    }

    testing::AssertionResult followUntil(int32_t goal, std::string_view shotName = {}) {
        constexpr int mostTouchesInAStep = 12;
        for (int touches = 0; g_Player.guideStep < goal;) {
            const int32_t step = g_Player.guideStep;
            if (!shotName.empty()) shot(fmt::format("{}_{:03}_{}", shotName, step, touches));
            doAsTold();
            touches = g_Player.guideStep > step ? 0 : touches + 1;
            if (touches == mostTouchesInAStep) {
                return testing::AssertionFailure() << "Trapped in step " << step << ". " << player.describe();
            }
        }
        return testing::AssertionSuccess();
    }

    void expectFreeOnTheMap() {
        player.run(1);
        EXPECT_EQ(screens().currentScreen(), ScreenId::MainMenu);
        EXPECT_THAT(player.popups(), testing::IsEmpty());
    }

    void startAgain() {
        restart();
        logInAsNewcomer();
        player.run(0.6f);
    }
};

TEST_F(Guide, LeadsANewCharacterFromTheFirstGiftToTheShop) {
    logInAsNewcomer();
    player.run(0.6f);
    ASSERT_EQ(g_Player.guideStep, 1);
    EXPECT_TRUE(player.sees("先看看收到什么礼物吧"));
    const int32_t attack = server.role().attack.attack;

    ASSERT_TRUE(followUntil(LastStep, "guide"));
    expectFreeOnTheMap();
    EXPECT_EQ(server.count<pt_ROLE_Fight_REQ>(), 1);
    EXPECT_GT(g_Player.level, 1);
    EXPECT_GT(server.role().attack.attack, attack) << "the weapon was forged";
    EXPECT_EQ(server.role().data.guideStage, LastStep);

    startAgain();
    expectFreeOnTheMap();
}

// Only the last step is saved, so the player meets every lesson again with its gift, silver, qi and crystals spent.
TEST_F(Guide, StartsOverAfterAnInterruptionAndStillEnds) {
    logInAsNewcomer();
    ASSERT_TRUE(followUntil(LastStep - 1));
    server.role().data.silver = server.role().data.qi = 0;
    startAgain();
    EXPECT_EQ(g_Player.guideStep, 4);
    ASSERT_TRUE(followUntil(LastStep));
    expectFreeOnTheMap();
}

// Where a hole of the second stage lies over nothing, a tap in it ends the guide: the map would stay masked for good.
TEST_F(Guide, AStepSavedInTheSecondStageOverNothingCanBeEnded) {
    logInAsNewcomer();
    for (const int32_t saved : {105, 110}) {
        server.role().data.guideStage = saved;
        startAgain();
        ASSERT_EQ(g_Player.guideStep, saved + 1);
        ASSERT_TRUE(followUntil(PlayerAttribute::GuideOver));
        expectFreeOnTheMap();
        EXPECT_EQ(server.role().data.guideStage, PlayerAttribute::GuideOver);
    }
}

// The bubble talks over the mask, and the mask's veil stays on beneath it.
TEST_F(Guide, TheVeilDimsAllButTheHoleWhileTheBubbleTalks) {
    logInAsNewcomer();
    player.run(0.6f);
    for (const int32_t step : {13, 14}) {
        ASSERT_TRUE(followUntil(step));
        ASSERT_NE(screens().popupAt(Slot::GuideBubble), nullptr) << step;
        ShieldingLayer& mask = *screens().find<ShieldingLayer>();
        const Point inHole = mask.hole().empty() ? Point{} : mask.hole().center();
        const auto shades = [&] {
            const engine::Bitmap shown = engine::director().capture();
            const auto at = [&](Point point) {
                const engine::Color color = shown.colorAt(static_cast<int>(point.x * shown.width / 960),
                                                          static_cast<int>((639 - point.y) * shown.height / 640));
                return color.r + color.g + color.b;
            };
            return std::pair{at({900, 600}), at(inHole)};
        };
        const auto [veiled, hole] = shades();
        mask.setVisible(false);
        const auto [bare, bareHole] = shades();
        mask.setVisible(true);
        EXPECT_LT(veiled, bare * 0.6) << step;
        if (!mask.hole().empty()) EXPECT_EQ(hole, bareHole) << step;
    }
}

// Elsewhere the hole lies over the control to press, and the tap is the control's.
TEST_F(Guide, AHoleOfTheSecondStageLeavesTheTapToTheControlUnderIt) {
    for (const auto& [step, opens] : {std::pair(95, ScreenId::Package),
                                      {102, ScreenId::Message},
                                      {112, ScreenId::Business},
                                      {113, ScreenId::PlayerInfo}}) {
        SCOPED_TRACE(step);
        restart();
        logInAsVeteran();
        expectFreeOnTheMap();
        g_Player.guideStep = step;
        screens().UpdataFishingVillageGuide();
        player.tap(screens().find<ShieldingLayer>()->hole().center());
        settle();
        EXPECT_EQ(screens().currentScreen(), opens);
        EXPECT_EQ(g_Player.guideStep, step);
    }
}

// The rewards button shows only while a reward waits. Without it the hole lies over nothing.
TEST_F(Guide, TheRewardsHoleIsTheButtonsWhileItShows) {
    logInAsVeteran();
    expectFreeOnTheMap();
    const auto tapTheHole = [&] {
        g_Player.guideStep = 92;
        screens().UpdataFishingVillageGuide();
        player.tap(screens().find<ShieldingLayer>()->hole().center());
        settle();
    };
    tapTheHole();
    EXPECT_NE(screens().popupAt(Slot::Rewards), nullptr);
    EXPECT_EQ(g_Player.guideStep, 92);

    screens().closeSlot(Slot::Rewards);
    dynamic_cast<MainMenuLayer&>(*screens().built(ScreenId::MainMenu)).setRewardsWaiting(false);
    tapTheHole();
    EXPECT_EQ(screens().popupAt(Slot::Rewards), nullptr);
    EXPECT_EQ(g_Player.guideStep, PlayerAttribute::GuideOver);
}

TEST_F(Guide, ShowsANewcomerRoundEachTownThatItsLevelOpens) {
    logInAsNewcomer();
    server.role().data.guideStage = LastStep;
    while (server.role().data.level < 140) server.role().giveExp(server.role().data.expMax);
    startAgain();
    for (int map = 2; map <= PlayerAttribute::LastMap; ++map) {
        SCOPED_TRACE(map);
        screens().sceneToMapMenu();
        settle();
        player.tap(fmt::format("MapBg/map_{}.png", map));
        ASSERT_TRUE(player.sees("少侠"));
        // Some steps wait for the next return to the town, from wherever.
        const int32_t end = 100 * map + 21;
        for (int touches = 0; touches < 20 && g_Player.guideStep != end; ++touches) {
            if (player.popups().empty() && screens().currentScreen() == ScreenId::MainMenu) {
                player.tap("MainMenu/icon_package_normal.png");
            }
            doAsTold();
        }
        ASSERT_EQ(g_Player.guideStep, end) << player.describe();
        expectFreeOnTheMap();
    }
}

}  // namespace
}  // namespace bxxl
