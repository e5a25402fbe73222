/*
 * Plays the mines, sweeps, guided digs and hidden missions from tap to server request and back to
 * the screen. A dig runs an animation first and sends its request only at the end, so most tests
 * let a set time pass before they look at the server. Role values changed on the server before
 * login reach the client with the login; later changes need an answer, a push or a direct change
 * of the global player. Request counts add up over a test, which is why a later check often
 * expects the same number as an earlier one. The guide tests also rely on the step number kept in
 * the global player.
 */
#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "tests/support/scene_nodes.h"
#include "tools/server/world.h"
#include "tools/server/world/roles.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using practice::world::Item::FirstCrystal;
using testing::ElementsAre;

constexpr const char* Dig = "Mission/button_cleans.png";
constexpr const char* Sweep = "Common/kaishi_normal.png";
constexpr const char* Close = "Common/close.png";
// Just longer than a dig: the request goes out between 1.45 and 1.55 seconds after the touch, so
// 1.6 is enough for it to have been sent.
constexpr float DigSeconds = 1.6f;

class Mining : public Journey {
protected:
    // Refers to the server's own role, not a copy, and can be used before login, which is when a
    // test sets the values that the client is to start with.
    practice::Role& veteran() { return *server.findRole(practice::world::RoleId::Veteran); }

    // Logs in as well, so a test that wants a second mine closes the first and calls openBuilding
    // directly.
    void enterMine(std::string_view name = "矿区一") {
        logInAsVeteran();
        openBuilding(player, name);
    }

    void dig() {
        player.tap(Dig);
        player.run(DigSeconds);
    }

    // A corner of the screen away from the buttons, where a tap closes the notice on top.
    void dismiss() { player.tap({20, 20}); }

    // Leaves a newcomer on the mission screen, with the guide pointing at the dig button.
    void followGuideToTheDig() {
        // The guide opened by the login has to be closed first; then the step is set to 28 and the
        // guide is drawn anew for it. Entering the mine and closing the notice must bring the step
        // to 30. A failed assertion ends only this helper, not the test that called it.
        logInAsNewcomer();
        screens().closeNewComerGuide();
        g_Player.guideStep = 28;
        screens().UpdataFishingVillageGuide();
        settle();
        tapBuilding(player, "矿区一");
        dismiss();
        ASSERT_EQ(g_Player.guideStep, 30);
    }
};

TEST_F(Mining, ADigBringsACrystalAndALevel) {
    // One point short of the limit, so the 8 points of a single dig are sure to bring a level.
    veteran().data.exp = veteran().data.expMax - 1;
    enterMine("矿区二");
    EXPECT_TRUE(player.sees("蓝晶石矿"));
    shot("mission_screen");
    // The crystals have consecutive ids, and the second mine yields the second of them.
    const int32_t crystals = ownedItems(FirstCrystal + 1);

    player.tap(Dig);
    player.run(0.5f);
    shot("mission_digging");
    // Half a second in, the animation is still running: nothing has been sent and the button takes
    // no second tap, which would start another dig.
    EXPECT_EQ(server.count<pt_ROLE_DealMission_REQ>(), 0);
    EXPECT_FALSE(player.tryTap(Dig));
    player.run(DigSeconds);

    EXPECT_EQ(server.last<pt_ROLE_DealMission_REQ>().missionId, "2");
    EXPECT_EQ(server.last<pt_ROLE_DealMission_REQ>().count, 1);
    EXPECT_TRUE(player.sees("经验  +8"));
    EXPECT_TRUE(player.sees("获得物品"));
    EXPECT_EQ(ownedItems(FirstCrystal + 1), crystals + 1);
    EXPECT_EQ(g_Player.level, 169);
    EXPECT_TRUE(screens().popupAt(Slot::LevelUp));
    shot("mission_drop_and_level");
}

TEST_F(Mining, ARefusedDigSaysWhyAndFliesNoExperience) {
    enterMine();
    // The handler fails the request in place of the usual answer. The reason must be shown, and
    // the experience text may not fly as it does after a success.
    server.on<pt_ROLE_DealMission_REQ>([](practice::Client& client, const auto&) { client.fail("矿洞塌了"); });
    dig();
    EXPECT_TRUE(player.sees("矿洞塌了"));
    EXPECT_FALSE(player.sees("经验  +"));
}

TEST_F(Mining, EqualStrengthDigsButDoesNotSweepAndLessDoesNeither) {
    veteran().attack.attack = 60;  // what the second mine asks for
    enterMine("矿区二");
    // With the animation switched off, the request leaves on the tap itself, and the count can be
    // checked without letting time run.
    screens().isOpenAnimation = false;
    EXPECT_FALSE(player.sees(Sweep));
    // The required attack is written out only when the player falls short: hidden at 60 against
    // 60, shown as 150 in the third mine.
    EXPECT_FALSE(player.sees("攻:"));
    player.tap(Dig);
    EXPECT_EQ(server.count<pt_ROLE_DealMission_REQ>(), 1);
    dismiss();

    player.tap(Close);
    openBuilding(player, "矿区三");
    EXPECT_TRUE(player.sees("黄晶石矿"));
    EXPECT_TRUE(player.sees("攻:150"));
    shot("mission_too_weak");
    player.tap(Dig);
    EXPECT_TRUE(player.sees("攻防不足"));
    // Still the one dig from the second mine, so the client refused this one without asking the
    // server.
    EXPECT_EQ(server.count<pt_ROLE_DealMission_REQ>(), 1);
}

// A tap plays its own frames while the finger is down and the screen settles; holding time still measures from the
// touch itself.
TEST_F(Mining, TheDigIsAskedForOnceTheAnimationAndItsFadeHaveRun) {
    enterMine();
    player.holdTime(true);
    player.tap(Dig);
    player.holdTime(false);
    // The two runs bracket the moment of sending: nothing after 1.45 seconds, one request after
    // 1.55.
    player.run(1.45f);
    EXPECT_EQ(server.count<pt_ROLE_DealMission_REQ>(), 0);
    player.run(0.1f);
    EXPECT_EQ(server.count<pt_ROLE_DealMission_REQ>(), 1);
}

TEST_F(Mining, LeavingInMidDigSendsNothingAndLeavesTheButtonsAlive) {
    enterMine();
    player.tap(Dig);
    // Closing the screen drops the running dig. If its end were still to come, it would send a
    // request from the reopened mine during the wait below; the dig after that shows that the
    // button still works.
    player.tap(Close);
    openBuilding(player, "矿区一");
    player.run(DigSeconds);
    EXPECT_EQ(server.count<pt_ROLE_DealMission_REQ>(), 0);
    dig();
    EXPECT_EQ(server.count<pt_ROLE_DealMission_REQ>(), 1);
}

TEST_F(Mining, TheCopyGuardIsFoughtAndAttemptsAreBought) {
    enterMine();
    EXPECT_TRUE(player.sees(session().copyGuard.name));
    EXPECT_TRUE(player.sees("今日可挑战5/5次"));
    player.tap("Common/tiaozhan_normal.png");
    player.tap("获得20经验");
    EXPECT_TRUE(player.sees("今日可挑战4/5次"));
    screens().closePopup();

    // With no attempt left, the challenge offers the purchase.
    session().copyState.attemptsLeft = 0;
    // Worked out beforehand, because the purchase changes the gold and its answer may bring a new
    // price.
    const int32_t gold = g_Player.gold - session().copyState.buyPrice;
    player.tap("Common/tiaozhan_normal.png");
    shot("mission_buy_attempts");
    player.tap("确定");
    // Still the first fight: neither the tap without attempts nor the purchase starts another.
    EXPECT_EQ(server.count<pt_ROLE_FightCarbon_REQ>(), 1);
    EXPECT_EQ(g_Player.gold, gold);
    EXPECT_TRUE(player.sees(fmt::format("今日可挑战{}/", session().copyState.attemptsLeft)));
}

TEST_F(Mining, ASweepCoolsDownIsClearedAndCollected) {
    enterMine();
    // While no sweep runs, its button keeps its look when pressed.
    ASSERT_NE(shownButton(Sweep), nullptr);
    EXPECT_EQ(shownButton(Sweep)->pictures().selected, Sweep);
    const int32_t crystals = ownedItems(FirstCrystal);
    player.tap(Sweep);
    shot("sweep_popup");
    player.tap("Mission/button_jian.png");
    EXPECT_TRUE(player.sees("27"));
    // At the maximum, plus changes nothing: 4800 / 110 is 43.6, so the count stops at 43. One
    // minus then makes the 42 that the server is asked for.
    player.tap("Mission/cleans_max.png");
    player.tap("Mission/button_jia.png");
    EXPECT_TRUE(player.sees("43"));  // 4800 energy at 110 each
    player.tap("Mission/button_jian.png");

    // Forgets the requests made so far, so that the list below holds just the two that starting a
    // sweep sends, in their order.
    server.forgetRequests();
    player.tap("开始扫荡");
    EXPECT_THAT(server.receivedIds(), ElementsAre(pt_ROLE_CleanupDo_REQ{}.id, pt_ROLE_CleanupGain_REQ{}.id));
    EXPECT_EQ(server.last<pt_ROLE_CleanupDo_REQ>().count, 42);
    // 42 sweeps at 50 silver each.
    EXPECT_TRUE(player.sees("恭喜您获得2100银两!!"));
    dismiss();
    player.run(35);
    // With 35 seconds gone, 6:20 to 6:29 are left, so the count began near seven minutes. The last
    // digit stays open because the steps before take some time too.
    EXPECT_TRUE(player.sees("00:06:2"));
    shot("sweep_cooldown");

    player.tap("冷却中...");
    EXPECT_TRUE(player.sees("花费10元宝清除冷却时间"));
    shot("sweep_clear_cooldown");
    player.tap("确定");
    EXPECT_FALSE(player.sees("冷却中..."));

    // Once the cooldown is cleared, the same button opens the finished sweep, whose crystals come
    // into the bag only when collected.
    player.tap(Sweep);
    EXPECT_TRUE(player.sees("x21"));
    shot("sweep_finished");
    player.tap("领取奖励");
    EXPECT_TRUE(player.sees("恭喜您获得绿晶石X21,"));
    EXPECT_EQ(ownedItems(FirstCrystal), crystals + 21);
    EXPECT_FALSE(screens().popupAt(Slot::Cleansing));
}

TEST_F(Mining, TheCooldownRunsOnThroughEnergyChangesToItsEnd) {
    // Seconds left make a sweep a running one, whatever its state says.
    server.answer<pt_ROLE_CleanupGet_REQ>(RoleCleanUp_NET{.state = 2, .secondsLeft = 65});
    enterMine();
    // Twenty half seconds make 10, so 65 falls to about 55. Each change sets a new energy value,
    // and a count that began again or paused on such a change would be well off this number.
    for (int change = 0; change < 20; ++change) {
        player.run(0.5f);
        g_Player.changeEnergy(4000 + change, PlayerAttribute::Unchanged);
    }
    EXPECT_NEAR(session().sweep->secondsLeft, 55, 1);
    EXPECT_TRUE(player.sees("00:00:5"));
    EXPECT_FALSE(player.sees(Sweep));

    // The row follows a drag once the guide is past the mines, and springs back into its window when let go.
    const auto sign = [&] { return player.node("冷却中...").at.y; };
    EXPECT_FLOAT_EQ(sign(), 262);
    // Step 116 still holds the row fast and 117 is the first that lets it move. The former step is
    // kept and put back below.
    const int32_t step = std::exchange(g_Player.guideStep, 116);
    player.drag({450, 300}, {450, 340});
    EXPECT_FLOAT_EQ(sign(), 262);
    g_Player.guideStep = 117;
    player.drag({450, 300}, {450, 340});
    EXPECT_GT(sign(), 262);
    player.run(0.4f);
    EXPECT_FLOAT_EQ(sign(), 262);
    g_Player.guideStep = step;

    // Together with the 10 seconds above and the short spring, this passes the 65 seconds, so the
    // sweep has finished and its button is back.
    player.run(56);
    EXPECT_EQ(session().sweep->state, 2);
    EXPECT_TRUE(player.sees(Sweep));
    g_Player.changeEnergy(2999, PlayerAttribute::Unchanged);
    player.tap(Sweep);
    EXPECT_TRUE(player.sees("能量不足"));
}

TEST_F(Mining, TheSweepPopupCapsItsCountAndListsOnlyKnownDrops) {
    // Energy for 181 sweeps at 110 each, so here it is the cap of 99 that stops the count and not
    // the energy.
    veteran().data.energy = 20000;
    enterMine();
    player.tap(Sweep);
    player.tap("Mission/cleans_max.png");
    player.tap("Mission/button_jia.png");
    EXPECT_TRUE(player.sees("99"));

    server.push(pt_ROLE_CleanupGet_RESP::id,
                RoleCleanUp_NET{.state = 1,
                                .sweepCount = 31,
                                .secondsLeft = 3,
                                .weapons = {{"we102", 1}, {"we999", 2}, {"801", 3}, {"1", 4}, {"402", 5}, {"403", 6}}});
    settle();
    // Six drops were sent and five tiles are drawn: a drop with an unknown id is passed over
    // without disturbing the others.
    EXPECT_EQ(player.count("Mission/mission_wbg.png"), 5);
    // The count shows its first second on its first tick, and finishes on the tick that finds none left.
    EXPECT_TRUE(player.sees("00:00:00"));
    player.run(1);
    EXPECT_TRUE(player.sees("00:00:02"));
    shot("sweep_running");
    // During a sweep the count is fixed at 31, and a tap on the running button collects nothing.
    player.tap("Mission/button_jian.png");
    player.tap("扫荡中");
    EXPECT_TRUE(player.sees("31"));
    EXPECT_EQ(server.count<pt_ROLE_CleanupGain_REQ>(), 0);

    // Four seconds have now run: three count 3 down to 0, and the fourth finds none left and
    // offers the reward.
    player.run(3);
    server.refuse<pt_ROLE_CleanupGain_REQ>("背包已满");
    player.tap("领取奖励");
    EXPECT_TRUE(player.sees("背包已满"));
    dismiss();
    // A refused collection leaves the reward standing, so the player can try again.
    EXPECT_TRUE(player.sees("领取奖励"));
    player.tap({696, 488});  // the painted cross
    EXPECT_FALSE(screens().popupAt(Slot::Cleansing));
}

// An answer that comes after its overlay has timed out, while the next dig is being played, leaves that dig to end.
TEST_F(Mining, ALateAnswerLetsTheNextDigRunToItsEnd) {
    enterMine();
    server.ignore<pt_ROLE_DealMission_REQ>();
    dig();
    player.waitFor("网络超时");
    player.tap("网络超时");
    player.tap(Dig);
    player.run(0.5f);
    // The answer to the first dig arrives half a second into the second. If it ended the
    // animation, the second request would never be sent and the count would stay at 1.
    server.push(pt_ROLE_DealMission_RESP::id, veteran().data, RoleMissionData_NET{}, false, false, false);
    player.run(DigSeconds);
    EXPECT_EQ(server.count<pt_ROLE_DealMission_REQ>(), 2);
}

TEST_F(Mining, TheGuidedDigBringsALevelAlsoAfterARestart) {
    // The server keeps the role across the restart: the first round lifts it to level 2 and the
    // second, through the same guide, to level 3.
    for (const int32_t level : {2, 3}) {
        followGuideToTheDig();
        shot("mission_guide");
        dig();
        EXPECT_EQ(g_Player.level, level);
        dismiss();
        EXPECT_EQ(g_Player.guideStep, 33);
        EXPECT_FALSE(screens().popupAt(Slot::Shared));
        restart();
    }
}

TEST_F(Mining, AGuidedDigThatBringsNoLevelLeadsBackToTheButton) {
    followGuideToTheDig();
    // Taps the notice away by its text, then expects step 30 again with nothing open but the
    // guide's mask, so that the player can press the button once more. The text is added to a
    // failure to tell which case it was.
    const auto expectSecondChance = [&](std::string_view closer) {
        player.tap(closer);
        EXPECT_EQ(g_Player.guideStep, 30) << closer;
        EXPECT_THAT(player.popups(), ElementsAre(static_cast<int>(Slot::GuideMask))) << closer;
    };

    server.refuse<pt_ROLE_DealMission_REQ>("矿洞塌了");
    dig();
    expectSecondChance("矿洞塌了");

    server.ignore<pt_ROLE_DealMission_REQ>();
    dig();
    player.waitFor("网络超时");
    expectSecondChance("网络超时");

    practice::Role& role = server.role();
    // The answer below carries this role, so the client learns that its energy is 0. That is what
    // makes the last dig of this test run into the lack of energy, so the order of these cases
    // matters.
    role.data.energy = 0;
    server.answer<pt_ROLE_DealMission_REQ>(role.data, RoleMissionData_NET{}, false, true, role.giveItem(FirstCrystal),
                                           false);
    dig();
    expectSecondChance("获得物品");

    dig();
    EXPECT_TRUE(player.sees("能量不足"));
    expectSecondChance("不用了");
}

TEST_F(Mining, TheChoicePopupRunsAMissionToItsEnd) {
    enterMine();
    g_Player.guideStep = 92;
    screens().popupMissionOP("1", 70, 3);
    settle();
    EXPECT_EQ(screens().find<ShieldingLayer>()->hole(), Rect(221, 195, 120, 40));
    // The popup and the guide's mask are removed one by one; a mask left behind would lie over the
    // popup opened next.
    screens().closeMissionOP();
    screens().removeShieldinglayer();

    g_Player.guideStep = PlayerAttribute::GuideOver;
    // Three runs at 70 energy each give the 210 in the text, and the one request that follows asks
    // for all 3.
    screens().popupMissionOP("1", 70, 3);
    settle();
    EXPECT_TRUE(player.sees("做完任务需要能量210"));
    shot("mission_choice");
    player.tap("做完");
    EXPECT_THAT(player.popups(), testing::IsEmpty());
    player.run(DigSeconds);
    EXPECT_EQ(server.last<pt_ROLE_DealMission_REQ>().count, 3);
}

TEST_F(Mining, AHiddenMissionCostsQiAndSometimesDrops) {
    // Enough for two tries, as each costs one: the first brings an item, the second nothing, and
    // the third is stopped before a request is sent.
    veteran().data.qi = 2;
    logInAsVeteran();
    player.tap({640, 360});
    EXPECT_TRUE(player.sees("屋顶上的风筝"));
    EXPECT_TRUE(player.sees(",概率50%"));
    shot("hidden_mission");

    player.tap("开 始");
    EXPECT_EQ(server.last<pt_ROLE_DailyDealMission_REQ>().missionId, 3);
    player.tap("获得物品");
    player.tap("开 始");
    player.tap("很遗憾,什么也没得到");
    player.tap("开 始");
    EXPECT_EQ(server.count<pt_ROLE_DailyDealMission_REQ>(), 2);

    // Only the client is told of a new point; the server's role still has none. So the client lets
    // the try through, and the refusal comes from the server.
    g_Player.changeGas(1, PlayerAttribute::Unchanged);
    player.tap("开 始");
    player.tap("气不足");  // the server knows better
    player.tap("隐藏任务");
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

}  // namespace
}  // namespace bxxl
