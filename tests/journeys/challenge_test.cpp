/*
 * Plays the challenge list: cards of possible opponents fill in from the server, a fight is
 * started from a card's button, and the guide leads a new player through it. Tests choose the
 * opponents by arming the list's answer, then open the screen and let the rows fill. Request
 * counts show what the client asked for, while lit and grey buttons show whom it believes the
 * player may fight.
 */
#include "engine/director.h"
#include "social/player_list/friend_item_list_layer.h"
#include "tests/support/social_journey.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"

namespace bxxl {
namespace {

namespace world = practice::world;
using practice::Client;
using testing::Contains;
using testing::IsEmpty;

constexpr const char* Refresh = "Common/refresh_normal.png";
constexpr const char* Sparring = "丐帮小乞";

class Challenge : public SocialJourney {
protected:
    // The cards are drawn from separate detail answers that arrive after the list itself, so the
    // rows need time before a test can count or tap buttons.
    void openList() {
        logInAsVeteran();
        openBuilding(player, "挑战");
        letRowsFill();
    }

    // Sets the ids with which the server answers a request for the list. It has to come before the
    // opening or refreshing that sends that request.
    void propose(std::vector<int32_t> ids) { server.answer<pt_ROLE_FightGetList_REQ>(ids); }

    // The step is written after the login, which fills g_Player, and before the scene is opened,
    // so that the guide starts the screen at that step.
    void openListAtGuideStep(int32_t step) {
        propose({1, 2, 3});
        logInAsVeteran();
        g_Player.guideStep = step;
        screens().sceneToChallenge();
        letRowsFill();
    }
};

TEST_F(Challenge, TheHeaderAndTheHintStandOnTheirLines) {
    openList();
    // Checks a place to within half a unit and hands the sight back, so that the caller can go on
    // to its size, colour or opacity without a second search.
    const auto expectAt = [this](std::string_view target, Point at) {
        const driver::Sight sight = player.node(target);
        EXPECT_NEAR(sight.at.x, at.x, 0.5) << target;
        EXPECT_NEAR(sight.at.y, at.y, 0.5) << target;
        return sight;
    };
    expectAt("PlayerInfo/icon_5.png", {380, 522});
    expectAt(std::to_string(g_Player.attack), {420, 522});
    expectAt("PlayerInfo/icon_6.png", {530, 522});
    expectAt(std::to_string(g_Player.defend), {570, 522});
    EXPECT_EQ(expectAt("Common/btn_xy_1.png", {760, 522}).size, (Size{104, 44}));
    expectAt(Refresh, {872, 522});
    // Across the foot of the list, on a translucent grey strip.
    const driver::Sight hint = expectAt("点击头像加好友", {480, 75});
    EXPECT_EQ(hint.color, Colors::Red);
    EXPECT_EQ(hint.fontSize, 20);
    // The strip behind the hint is translucent; the text on it must not take on that opacity.
    EXPECT_EQ(hint.opacity, 255);
}

TEST_F(Challenge, CardsFillAFightShowsItsResultAndRefreshBringsOthers) {
    openList();
    // Eight cards ask for their details at first, and six of the buttons are lit.
    EXPECT_EQ(server.count<pt_ROLE_FightGetDetail_REQ>(), 8);
    EXPECT_EQ(player.count(LitFightButton), 6);
    EXPECT_TRUE(player.sees("162级 峨眉长老"));
    shot("challenge_list");

    // Several cards carry the same button picture, so the one wanted is found by its nearness to
    // the opponent's name; the id in the request confirms the choice.
    player.tapNear(LitFightButton, "苏小婉");
    EXPECT_EQ(server.last<pt_ROLE_Fight_REQ>().targetRoleId, 2004);
    EXPECT_TRUE(screens().isAttached(ScreenId::FightAnimation));
    player.waitFor("战胜了");
    shot("challenge_result");
    EXPECT_EQ(g_Player.gas, 39);
    EXPECT_EQ(session().items.at(world::Item::Iron).count, 13);
    dismiss();
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_EQ(player.count(LitFightButton), 6);

    // Pulling the list up by 420 brings further cards into reach, and these ask for their details
    // now: five more, from 8 to 13.
    player.drag({300, 60}, {300, 480});
    letRowsFill();
    EXPECT_EQ(server.count<pt_ROLE_FightGetDetail_REQ>(), 13);

    // A refresh replaces the cards instead of adding to them, so just the two proposed ids remain.
    propose({2024, 1});
    player.tap(Refresh);
    letRowsFill();
    EXPECT_EQ(player.count(LitFightButton), 2);
    EXPECT_TRUE(player.sees("AddSchool/head_icon_gb0.png"));

    // Reopening keeps the cards, and adds only those that are new.
    propose({1, 2});
    player.tap(CloseButton);
    openBuilding(player, "挑战");
    letRowsFill();
    // 2024 and 1 are kept from before, 2 is new, and 1 is not entered twice: three cards.
    EXPECT_EQ(player.count(LitFightButton), 3);
}

TEST_F(Challenge, ARefusedFightEndsTheWaitAndAWeaponDropRaisesTheOwnedCount) {
    openList();
    server.refuse<pt_ROLE_Fight_REQ>("对方正在闭关");
    player.tap(LitFightButton, 0);
    // After the refusal the notice has to be the sole popup. Were the wait still running, its
    // popup would be left behind after the dismissal.
    player.run(1);
    EXPECT_TRUE(player.sees("对方正在闭关"));
    dismiss();
    EXPECT_THAT(player.popups(), IsEmpty());

    // With the animation off, the result is put up as soon as the answer arrives; the checks after
    // the tap can follow without letting time run.
    screens().isOpenAnimation = false;
    // The role fights itself here, which is enough for a well-formed result. The answer also
    // carries a potion and a sword, so one reply exercises the result, the level-up and both
    // stores.
    server.on<pt_ROLE_Fight_REQ>([](Client& client, const auto&) {
        practice::Role& role = client.role();
        client.ok(role.data, role.attack, world::fightResult(role, role), 1, 1, role.giveItem(world::Item::Potion), 1,
                  role.giveWeapon(world::Weapon::WoodenSword));
    });
    player.tap(LitFightButton, 0);
    EXPECT_THAT(player.popups(), Contains(static_cast<int>(Slot::FightResult)));
    EXPECT_THAT(player.popups(), Contains(static_cast<int>(Slot::LevelUp)));
    EXPECT_EQ(session().items.at(world::Item::Potion).count, 6);
    EXPECT_EQ(session().weapons.at(world::Weapon::WoodenSword).value5, 4);
    EXPECT_EQ(session().weapons.at(world::Weapon::WoodenSword).value7, 3);
}

TEST_F(Challenge, ButtonsFollowBloodAndQiButNeverLiftTheServersRefusal) {
    propose({2001, 2002});
    // The server permits a fight with 2001 and refuses 2002. From then on no amount of blood or qi
    // may light the second card, so at most one button is lit in the cases below.
    server.on<pt_ROLE_FightCheck_REQ>(
        [](Client& client, const auto& request) { client.ok(request.targetRoleId, request.targetRoleId == 2001); });
    openList();
    player.tap(GreyFightButton);

    // Blood lights the button from 20 on, and 19 leaves it grey. At 20 the tap still brings the
    // advice on low blood instead of a fight, and without qi the button is grey even at 500 blood.
    const struct {
        int32_t blood, qi;
        size_t lit;
        const char* advice;
    } cases[] = {{19, 5, 0, "血不足"}, {20, 5, 1, "血不足"}, {500, 0, 0, "气不足"}};
    for (const auto& [blood, qi, lit, advice] : cases) {
        setStrength(blood, qi);
        EXPECT_EQ(player.count(LitFightButton), lit) << blood;
        player.tap(lit ? LitFightButton : GreyFightButton, 0);
        EXPECT_TRUE(player.sees(advice)) << blood;
        player.tap("不用了");
    }
    EXPECT_EQ(server.count<pt_ROLE_Fight_REQ>(), 0);
}

TEST_F(Challenge, OnlyCardsThatShowTheirPlayerFollowBloodAndQi) {
    server.ignore<pt_ROLE_FightGetDetail_REQ>();
    openList();
    const size_t lit = player.count(LitFightButton);
    // Without this the comparison at the end would also hold for a list that shows no lit button.
    ASSERT_GT(lit, 0u);
    // The same values grey a filled card's button. Here the details go unanswered, so the cards
    // have no player to judge and keep their buttons as they are.
    setStrength(19, 5);
    EXPECT_EQ(player.count(LitFightButton), lit);
}

TEST_F(Challenge, TheCardsAskForOneHeadAtATimeOnTheListsTick) {
    logInAsVeteran();
    openBuilding(player, "挑战");
    std::vector<double> askedAt;
    // Samples four seconds in steps of a tenth. A step may add one request at most, and the time
    // of each step that adds one is kept for comparing the gaps.
    for (int step = 0; step < 40; ++step) {
        const int before = server.count<pt_ROLE_GetRoleHead_REQ>();
        player.run(0.1f);
        const int after = server.count<pt_ROLE_GetRoleHead_REQ>();
        ASSERT_LE(after - before, 1) << "at " << engine::director().time();
        if (after > before) askedAt.push_back(engine::director().time());
    }
    ASSERT_GE(askedAt.size(), 3u);
    for (size_t index = 1; index < askedAt.size(); ++index) {
        // The hundredth of a second allows for rounding in the summed-up time steps.
        EXPECT_GE(askedAt[index] - askedAt[index - 1], FriendItemListLayer::TickSeconds - 0.01) << index;
    }

    // While a head goes unanswered, no other is asked for until the list has waited a hundred ticks.
    server.ignore<pt_ROLE_GetRoleHead_REQ>();
    propose({2019, 2020, 2022, 2024});
    player.tap(Refresh);
    // Forgotten after the refresh has been tapped, so that the counts below start from the new
    // cards.
    server.forgetRequests();
    letRowsFill();
    EXPECT_EQ(server.count<pt_ROLE_GetRoleHead_REQ>(), 1);
    // The unanswered request still holds the others back after these 25 seconds; the hundred ticks
    // run out within the 6 that follow, and exactly one more is sent.
    player.run(25);
    EXPECT_EQ(server.count<pt_ROLE_GetRoleHead_REQ>(), 1);
    player.run(6);
    EXPECT_EQ(server.count<pt_ROLE_GetRoleHead_REQ>(), 2);
}

TEST_F(Challenge, TheFriendListLiesOverItAndTakesItAlongOnLeaving) {
    logInAsVeteran();
    openBuilding(player, "挑战");
    player.tap("Common/btn_xy_1.png");
    letRowsFill();
    // A touch at the left, beside the friend list, closes it and uncovers the cards.
    player.tap(Point{80, 320});
    EXPECT_EQ(player.screen(), ScreenId::Challenge);
    // The cards asked while the friend list lay over them, and their answers went to that list: they ask again once
    // their patience of a hundred ticks has run out.
    letRowsFill();
    EXPECT_LT(player.count("攻/防"), 6);
    player.run(30);
    EXPECT_EQ(player.count("攻/防"), 6);

    player.tap("Common/btn_xy_1.png");
    // Without qi the button is grey, and tapping it offers the way to the mine. Taking that way
    // must remove the challenge screen as well, though the friend list lies on top.
    setStrength(500, 0);
    player.tapNear(GreyFightButton, "独孤寒");
    player.tap("去挖矿");
    EXPECT_FALSE(screens().isAttached(ScreenId::Challenge));
}

TEST_F(Challenge, TheGuideLeadsThroughTheFirstFight) {
    openListAtGuideStep(25);
    EXPECT_EQ(player.count(LitFightButton), 1);
    shot("challenge_guide");
    // The guide masks everything outside its hole, so the refresh button cannot be reached
    // although it is drawn.
    EXPECT_FALSE(player.tryTap(Refresh));
    player.tap(LitFightButton);
    EXPECT_EQ(g_Player.guideStep, 26);
    player.waitFor("战胜了");
    // Two boxes follow the fight here, and the step is 27 once both are gone. It had already moved
    // from 25 to 26 on the tap itself.
    for (int taps = 0; taps < 2; ++taps) dismiss();
    EXPECT_EQ(g_Player.guideStep, 27);
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Challenge, AtTheFirstFightsStepATapThatStartsNoFightLeavesTheGuideThere) {
    server.on<pt_ROLE_FightCheck_REQ>([](Client& client, const auto& request) { client.ok(request.targetRoleId, 0); });
    openListAtGuideStep(25);
    EXPECT_EQ(player.count(LitFightButton), 0);
    // No lit button exists to be tapped by name, so the touch goes to its place by coordinates.
    // The guide may advance when a fight starts, not on the mere touch.
    player.tap(Point{414, 450});
    EXPECT_EQ(server.count<pt_ROLE_Fight_REQ>(), 0);
    EXPECT_EQ(g_Player.guideStep, 25);
}

// Walks steps 106 to 110 in one go. At each stop a control outside the hole is tried first and
// must not react, then the one the guide points to is tapped.
TEST_F(Challenge, TheGuidesHolesLieOverTheWayToANewFriendAndBack) {
    openListAtGuideStep(106);
    EXPECT_FALSE(player.tryTap("AddSchool/head_icon_wd0.png"));
    player.tap("AddSchool/head_icon_gb0.png");
    EXPECT_FALSE(player.tryTap("Common/btn_tq_1.png"));
    player.tap("Friend/f_add_btn.png");
    player.tap("Common/btn_tq_1.png");
    EXPECT_EQ(g_Player.guideStep, 108);

    // The hole lies over a corner of the first card's picture, which opens the card; the card's own button is masked.
    shot("detail_guide_steal");
    EXPECT_FALSE(player.tryTap("Business/zheng_normal.png"));
    player.tap(Point{120, 480});
    player.tap("Business/button_collect.png");
    EXPECT_EQ(g_Player.guideStep, 109);
    // One tap closes the opened card, the next the friend's screen below it, which leads back to
    // the challenge list.
    for (int taps = 0; taps < 2; ++taps) player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::Challenge);
    EXPECT_FALSE(player.tryTap(Refresh));
    player.tapNear(LitFightButton, Sparring);
    player.waitFor("战胜了");
    dismiss();
    EXPECT_EQ(g_Player.guideStep, 110);
    EXPECT_THAT(player.popups(), IsEmpty());
}

TEST_F(Challenge, AtTheGuidesLastStepItsHoleLetsThePlayerLeave) {
    openListAtGuideStep(920);
    EXPECT_FALSE(player.tryTap(Refresh));
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

}  // namespace
}  // namespace bxxl
