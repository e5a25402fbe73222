/*
 * Plays the dice table, the guess-fist hall and the roulette wheel through the client's own
 * screens, with a practice server answering each request. The fixtures log a veteran in and walk
 * to a screen; the tests then tap, let game time run and compare what is drawn with what was sent.
 * Server answers have to be armed before the tap that asks for them. One plain test reckons the
 * dice table's payouts without a screen.
 */
#include <set>

#include "character/player_attribute.h"
#include "engine/director.h"
#include "net/player_session.h"
#include "pastimes/casino/bet_areas.h"
#include "pastimes/roulette/roulette_layer.h"
#include "protocol/display/bet_data.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "tools/server/world.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// Screen points with y growing upwards. They stand in the middle of play where no caption can be
// tapped by name: the tests reach a betting area by touching its place on the table.
constexpr Point BigArea{150, 350};
constexpr Point SumOfFour{438, 100};

class Casino : public Journey {
protected:
    // Leaves the test inside the chosen game. The argument is the picture name of that game's
    // entry in the casino menu: it is waited for, and after both entries' places are checked, it
    // is tapped.
    void enter(const char* game) {
        logInAsVeteran();
        screens().changeMapLayer(3);
        // The step is written before UpdataGuide runs, so the guide is brought up to date with
        // step 900 before the building is tapped.
        g_Player.guideStep = 900;
        screens().mapLayer->UpdataGuide();
        openBuilding(player, "赌场");
        player.waitFor(game);
        shot("casino_menu");
        // The entries hang in the list 40 and 160 below its top, 190 in from its edge.
        const engine::Rect box = player.node("Common/popup_bg_b.png").bounds;
        // The list's top lies 90 below the box's top and its left edge 10 inside the box. The two
        // entries are therefore 160 - 40 = 120 apart.
        const float listTop = box.top() - 90;
        EXPECT_EQ(player.node("Duchang/menu2.png").at, (engine::Point{box.x + 10 + 190, listTop - 40}));
        EXPECT_EQ(player.node("Duchang/menu4.png").at, (engine::Point{box.x + 10 + 190, listTop - 160}));
        player.tap(game);
    }

    // One second of play is enough for the request to go out and its answer to be taken in.
    // Callers arm the server's reply first.
    void throwTheDice() {
        player.tap("Duchang/bsOpen.png");
        player.run(1);
    }
};

// With 10 on each area, the sum won tells which areas paid: an area counts as its odds times 10.
TEST(DiceTable, ATriplePaysItsOwnAreaAndTheSideButNotTheSum) {
    BetAreas table = emptyTable();
    for (BsCoin& bet : table) bet.stake = 10;
    const BetData twos{.sum = 6, .big = 0, .triple = 1};
    // 1500 is the triple's area at 150 times the stake, 10 the side at even odds. Nothing is left
    // over for the sum of 6, although three areas light up below: lighting up and paying are
    // separate questions.
    EXPECT_EQ(winnings(table, twos), 1500 + 10);
    EXPECT_EQ(std::ranges::count_if(table, [&](const BsCoin& bet) { return bet.lightsUp(twos); }), 3);
    // Without a triple the sum does pay: 17 brings 50 times 10, and the big side adds its 10.
    EXPECT_EQ(winnings(table, {.sum = 17, .big = 1}), 500 + 10);
}

TEST_F(Casino, StakeTakeBackThrowAndWin) {
    enter("Duchang/menu2.png");
    // 50,000 covers the chip of 1万 (10,000) but not the one of 10万 (100,000). The second tap
    // therefore changes nothing: 10,000 stays staked and 40,000 is left as capital.
    g_Player.silver = 50'000;
    screens().RemoveBetData();
    player.tap(SumOfFour);
    player.tap("1万");
    player.tap("10万");  // more than the purse
    EXPECT_TRUE(player.sees("押:10000"));
    // The figures and the chips' captions are bold; the panel's two other captions are not.
    for (const char* bold : {"押:10000", "赌本:40000", "总下注:10000", "1亿", "4"})
        EXPECT_TRUE(player.node(bold).bold) << bold;
    EXPECT_FALSE(player.node("反悔").bold);
    shot("dice_chips");
    player.tap("反悔");
    // One touch beside the panel closes it and opens the next area's.
    player.tap(BigArea);
    EXPECT_TRUE(player.sees("大"));
    EXPECT_TRUE(player.sees("押:0"));
    player.tap("1万");
    player.tap("1万");
    player.tap("押好离手");
    // Two chips of 10,000 on the big side leave 50,000 - 20,000 = 30,000. Had the stake on four
    // not been given back, 20,000 would show here.
    EXPECT_TRUE(player.sees("赌本:30000"));
    shot("dice_hall");

    // The last two values are what the client shows later: 20,000 as the win and 70,000 as the
    // purse. They fit the play, since 50,000 plus a win of 20,000 makes 70,000.
    server.answer<pt_ROLE_BetData_REQ>(15, 1, 0, 4, 5, 7, int64_t{20'000}, int64_t{70'000});
    throwTheDice();
    const auto bets = server.last<pt_ROLE_BetData_REQ>().bets;
    // The withdrawn stake on four must not travel as an empty bet, and the two chips on one area
    // are merged: a single entry with point 0, the big flag set and 20,000 staked.
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(std::tuple(bets[0].point, bets[0].bigFlag, bets[0].stake), std::tuple(0, 1, 20'000));
    player.run(0.8f);
    shot("dice_thrown");
    // Tapped while the throw is still running, so the button has no effect and the screen stays.
    // The win appears in the next second and a half, and the same button leaves once that has been
    // shown.
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::Duchang);
    player.run(1.5f);
    EXPECT_TRUE(player.sees("你赢了:20000"));
    shot("dice_won");
    player.run(2);
    player.tap("返回");
    EXPECT_TRUE(player.sees("70000"));
    // An answer that brings no role record, as a skill book's does, redraws the player from the stored one.
    screens().updatePlayerAttribute();
    // The redraw would bring back the old purse if the throw's answer had changed g_Player alone
    // and not the stored record.
    EXPECT_EQ(g_Player.silver, 70'000);
}

TEST_F(Casino, ARefusedOrLostThrowClearsTheRound) {
    enter("Duchang/menu2.png");
    // Each notice is one round: the first is the server's refusal, the second the client's own
    // time-out text. The order matters, because the number of requests seen so far picks the
    // server's behaviour below.
    for (const char* notice : {"今日休市", "网络超时，请稍后再试！"}) {
        player.tap(BigArea);
        player.tap("1万");
        player.tap("押好离手");
        // No throw has been sent in the first round, so that one is refused with the notice. In
        // the second the count is 1 and the request goes unanswered, which leaves waitFor to run
        // on until the time-out.
        server.count<pt_ROLE_BetData_REQ>() == 0 ? server.refuse<pt_ROLE_BetData_REQ>(notice)
                                                 : server.ignore<pt_ROLE_BetData_REQ>();
        throwTheDice();
        player.waitFor(notice);
        player.tap(notice);
        // Both failures must empty the table. A stake left from the first round would also carry
        // over into the second.
        EXPECT_TRUE(player.sees("总下注:0"));
    }
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Casino, GuessFistPagesAnswersAndShowsTheResult) {
    enter("Duchang/menu4.png");
    shot("guess_fist");
    // The hands stay where a drag leaves them, and stop at the top.
    const float top = player.node("所押积分:150").at.y;
    player.drag({470, 300}, {470, 400});
    player.run(0.4f);
    EXPECT_FLOAT_EQ(player.node("所押积分:150").at.y, top + 100);
    // Pulls 300 down on a list that stands only 100 up. It has to stop after 100, with no
    // overshoot even before time runs.
    player.drag({470, 400}, {470, 100});
    EXPECT_FLOAT_EQ(player.node("所押积分:150").at.y, top);
    // Eight pulls of 460 each carry the list well past its last row, which is what makes it ask
    // for further pages.
    for (int drag = 0; drag < 8; ++drag) player.drag({470, 100}, {470, 560});
    // Every step of a drag past the end asks again, until the total is reached.
    std::set<int32_t> starts;
    for (const auto& request : server.all<pt_ROLE_RockPSGet_REQ>()) starts.insert(request.start);
    // The set drops repeated requests, so what remains is the start of each page: 0, 9 and 18. The
    // count below, taken over the raw requests, then has to exceed three because of the repeats.
    EXPECT_THAT(starts, testing::ElementsAre(0, 9, 18));
    EXPECT_GT(server.count<pt_ROLE_RockPSGet_REQ>(), 3);

    for (int drag = 0; drag < 16; ++drag) player.drag({470, 560}, {470, 100});
    player.run(0.4f);
    // Kept before the game is played, since the answer raises g_Player.score; the points shown
    // afterwards are compared with this value plus 95.
    const int32_t score = g_Player.score;
    player.tap("Duchang/fist3.png", 0);  // cloth against rock
    shot("guess_fist_result");
    // A search by text can return longer texts too, so the match is narrowed to the sight whose
    // whole name is equal. Without one an empty sight comes back, and the comparison fails instead
    // of reading past the end.
    const auto exactly = [&](const char* text) {
        const std::vector<driver::Sight> seen = player.nodes(text);
        const auto found = std::ranges::find(seen, std::string(text), &driver::Sight::name);
        return found == seen.end() ? driver::Sight{} : *found;
    };
    EXPECT_EQ(exactly("+95").at, (engine::Point{480 - 230 + 20 + 50, 320 - 70}));  // the answerer's column
    EXPECT_EQ(exactly("胜").color, Colors::Black);
    player.tap({480, 200});  // any touch closes it
    EXPECT_TRUE(player.sees(fmt::format("当前积分:{}", score + 95)));

    player.tap("战绩");
    EXPECT_TRUE(player.sees("猜拳，积分+95"));
    shot("guess_fist_record");
    player.tap({20, 300});
    player.tap("帮助");
    shot("guess_fist_help");
    // The rules hang from the list's top; a drag leaves them where it ends, up to 68 past their height.
    const auto rules = [&] {
        const std::vector<driver::Sight> seen = player.nodes();
        const auto text =
            std::ranges::find_if(seen, [](const driver::Sight& sight) { return sight.name.starts_with("胜利玩家"); });
        return text == seen.end() ? driver::Sight{} : *text;
    };
    const driver::Sight resting = rules();
    const engine::Rect box = player.node("Common/popup_bg_b.png").bounds;
    // The sum places the text's middle: its top edge lies at box.y + 10 + box.height - 75, and
    // half its own height is taken off.
    EXPECT_EQ(resting.at, (engine::Point{box.x + 10 + 180, box.y + 10 + box.height - 75 - resting.size.height / 2}));
    player.drag({440, 300}, {440, 340});
    player.run(0.4f);
    EXPECT_FLOAT_EQ(rules().at.y, resting.at.y + 40);
    player.drag({440, 120}, {440, 500});
    // Coming back down by 150 must not reach the resting place, so the long pull before it has to
    // have lifted the text further than that. The same 150 is subtracted in the upper bound below.
    player.drag({440, 400}, {440, 250});
    EXPECT_GT(rules().at.y, resting.at.y);
    EXPECT_LE(rules().at.y, resting.at.y + 68 + 50 + resting.size.height - 150);
    player.drag({440, 460}, {440, 100});
    EXPECT_FLOAT_EQ(rules().at.y, resting.at.y);
    player.tap({20, 300});
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Casino, APostedHandNeedsAStakeAndAHandAndIsCappedByThePoints) {
    enter("Duchang/menu4.png");
    EXPECT_FALSE(player.sees("PlayerState/top_bg.png")) << "the full bar would lie over the button for a new hand";
    // Far below the smallest chip tapped here, 1万, so the stake is cut to the points the player
    // has; the posted request carries 250.
    g_Player.score = 250;
    player.tap("先出拳");
    // The post button is tried in each unfinished state: with no stake it asks for one, with a
    // stake but no hand it asks for the hand. The third press goes through.
    player.tap("Duchang/betbut.png");
    player.tap("请下注");
    player.tap("1万");
    player.tap("Duchang/betbut.png");
    player.tap("未出拳");
    player.tap("Duchang/fist2.png");
    shot("guess_fist_posting");
    player.tap("Duchang/betbut.png");
    const auto posted = server.last<pt_ROLE_RockPSAdd_REQ>();
    EXPECT_EQ(std::pair(posted.stake, posted.hand), std::pair(250, 2));

    // Index 0 is the top row, now the player's own hand, and tapping it brings a notice instead of
    // a game.
    player.tap("Duchang/fist1.png", 0);
    player.tap("不能和自己猜拳");
    // An older hand answered below it, the own one stays on top.
    player.tap("Duchang/fist1.png", 1);
    EXPECT_THAT(player.popups(), testing::ElementsAre(80));
    player.tap({480, 200});
    player.tap("Duchang/fist1.png", 0);
    EXPECT_TRUE(player.sees("不能和自己猜拳"));
}

class Wheel : public Journey {
protected:
    // The wheel's picture appears after the list has been answered. Whatever a test changes in the
    // server's role or its replies has to be in place before this call.
    void open() {
        screens().getRouletteList();
        player.waitFor("Roulette/roulette.png");
    }
};

// Opening the wheel starts the first spin by itself; the later ones need the start button.
TEST_F(Wheel, AFreeAPaidAndARefusedSpin) {
    logInAsVeteran();
    // One below the configured value leaves a single free spin, so the very next one has to be
    // paid for with points.
    server.role().state<RoleRoulette_NET>().value4 = practice::world::config().value9 - 1;
    open();
    // The last free spin costs no points, though none is left once it is answered.
    EXPECT_FALSE(player.sees("积分  -"));
    shot("roulette");
    player.run(2.2f);
    player.tap("Roulette/roulette_start.png");  // while the pointer turns
    player.run(1);
    EXPECT_EQ(server.count<pt_DATA_GetRoulette_REQ>(), 1);
    EXPECT_EQ(session().items.at(practice::world::Item::Potion).count, 6);
    // The box goes when the finger lifts, wherever it is.
    engine::director().touchBegan({100, 600});
    player.run(0.1f);
    EXPECT_TRUE(player.sees("获得物品"));
    engine::director().touchEnded({100, 600});
    player.run(0.1f);
    EXPECT_FALSE(player.sees("获得物品"));

    player.tap("Roulette/roulette_start.png");
    EXPECT_EQ(server.count<pt_ROLE_RouletteScore_REQ>(), 1);
    EXPECT_TRUE(player.sees("积分  -"));
    player.waitFor("获得物品");
    shot("roulette_result");
    player.tap("获得物品");

    // The points are emptied at the server alone. Its refusal shows the notice, and the wheel then
    // closes by itself; tapping the package icon proves that the main menu takes touches again.
    server.role().data.score = 0;
    player.tap("Roulette/roulette_start.png");
    player.tap("积分不足");
    player.waitFor(ScreenId::MainMenu);
    player.tap("MainMenu/icon_package_normal.png");
    EXPECT_EQ(player.screen(), ScreenId::Package);
}

TEST_F(Wheel, APrizeOfNoSectorStillStopsThePointer) {
    logInAsVeteran();
    server.answer<pt_ROLE_Roulette_REQ>(1, server.role().giveItem(practice::world::Item::Potion), server.role().data,
                                        RoleRoulette_NET{.value3 = 99});
    open();
    player.waitFor("金创药x1");
}

// A prize in neither table shows no box; a refused spin after it keeps the wheel, which can still be closed.
TEST_F(Wheel, ARefusedSpinAfterAPrizeWithoutABoxKeepsTheWheel) {
    logInAsVeteran();
    // The sector is a real one from the prize table, so the pointer has a place to stop; the item
    // number is what the client does not know.
    const int32_t oldPrize = practice::world::roulettePrizes().at(1).value1;
    server.answer<pt_ROLE_Roulette_REQ>(1, RoleItemData_NET{.itemId = 987'654, .count = 1}, server.role().data,
                                        RoleRoulette_NET{.value3 = oldPrize});
    open();
    player.run(4);
    EXPECT_FALSE(player.sees("获得物品"));
    server.refuse<pt_ROLE_Roulette_REQ>("今日已转完");
    player.tap("Roulette/roulette_start.png");
    player.waitFor("今日已转完");
    player.tap("今日已转完");
    // Time passes after the notice is gone, so that a delayed closing of the wheel would show up
    // before the check.
    player.run(4);
    EXPECT_TRUE(player.sees("Roulette/roulette.png"));
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Wheel, TenSpinsListTheirGains) {
    logInAsVeteran();
    screens().open<ChenkLayer>(Slot::Shared, 0);
    shot("roulette_ten_spins");
    player.tap("积分转十次");
    EXPECT_TRUE(player.sees("X3,金创药X7!!"));
}

// An empty prize list must not start the spin that opening the wheel otherwise brings. Both kinds
// of request are added up, so a free or a paid one would fail the test, and the loading popup
// stays until the time-out notice.
TEST_F(Wheel, AWheelWithoutPrizesAsksForNoSpinAndWaitsForTheTimeOut) {
    logInAsVeteran();
    server.answer<pt_DATA_GetRoulette_REQ>(0, std::vector<Roulette_NET>{}, RoleRoulette_NET{}, 0);
    screens().getRouletteList();
    player.run(1);
    EXPECT_EQ(server.count<pt_ROLE_Roulette_REQ>() + server.count<pt_ROLE_RouletteScore_REQ>(), 0);
    EXPECT_NE(screens().popupAt(Slot::Loading), nullptr);
    player.waitFor("网络超时，请稍后再试！");
}

}  // namespace
}  // namespace bxxl
