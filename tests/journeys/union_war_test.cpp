/*
 * Plays the union war through taps and checks the texts, pictures and positions shown, together
 * with the requests the practice server received. A tap leads to a request, and the answer comes
 * back into the war's home panel, its rankings or the arena. The tests move time on themselves
 * with run and waitFor, so countdowns and qi renewal depend on how long each step runs. Where no
 * tap leads to a state, a test calls the layer directly or replaces a server answer, which has to
 * be in place before the step that asks for it.
 */
#include "character/catalog.h"
#include "character/player_attribute.h"
#include "tests/support/union_journey.h"
#include "tools/server/world.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"
#include "union/war/union_fight_layer.h"
#include "union/war/union_hero_list_layer.h"

namespace bxxl {
namespace {

namespace world = practice::world;

constexpr char WarIcon[] = "MainMenu/icon_bangzhuan_normal.png";
// SignUp and Enter are two looks of the same button, so looking for one of them also tells which
// look it wears.
constexpr char SignUp[] = "Common/shenqing_normal.png";
constexpr char Enter[] = "Common/tiaozhan_normal.png";
constexpr char Close[] = "Common/close.png";

class UnionWar : public UnionJourney {
protected:
    // Starts from the main menu. The second tap on the button after signing up sends nothing more,
    // and the panel is closed and reopened before the button is looked for under its challenge
    // picture.
    void enterArena() {
        player.tap(WarIcon);
        player.tap(SignUp);
        expectPrompt("报名成功");
        player.tap(SignUp);
        player.tap(Close);
        player.tap(WarIcon);
        player.tap(Enter);
    }
    // Needs qi left, since the result popup must be up right after the tap. A failed ASSERT leaves
    // only this helper, and the calling test runs on.
    void fight() {
        player.tap("挑战");
        ASSERT_TRUE(screens().popupAt(Slot::FightResult));
        screens().closePopupById(Slot::FightResult);
    }
    void expectRanking(std::string_view tab, std::string_view first, std::string_view second) {
        tapAndWait(tab);
        // y grows upwards, so the higher place in the ranking has the larger y.
        EXPECT_GT(player.find(first).y, player.find(second).y) << tab;
        // A tab is a plain button: nothing holds it down once the ranking shows.
        for (const auto& sight : player.nodes()) EXPECT_FALSE(sight.name.ends_with("_select.png")) << sight.name;
    }
    void expectFourRankings() {
        expectRanking("Common/bppaiming_normal.png", "天剑山庄", "碧霄盟");
        // The rows start at the left of their list, which stands at x 40.
        EXPECT_EQ(player.node("Common/change3.png").bounds.x, 40 + 95);
        shot("union_war_union_ranking");
        expectRanking("Union/lijieguanjun_normal.png", "苏小婉", "洪九");
        // Two rankings can begin with the same names, so the absence of a name from the list
        // before shows that the old rows are gone.
        EXPECT_FALSE(player.sees("天剑山庄"));
        expectRanking("Union/gerenpaiwei_normal.png", "独孤寒", "慕容雪");
        shot("union_war_member_ranking");
        expectRanking("Union/benjiepaiwei_normal.png", "苏小婉", "洪九");
        EXPECT_FALSE(player.sees("独孤寒"));
    }
};

TEST_F(UnionWar, SigningUpEnteringFightingAndRegainingQi) {
    logInAsVeteran();
    enterArena();
    EXPECT_EQ(server.count<pt_GroupWar_SignUp_REQ>(), 1);
    EXPECT_TRUE(player.sees("天剑山庄积分："));
    expectLooks({{"挑战", 20, Colors::White}, {"气:5/5", 20, Parchment}, {"天剑山庄积分：", 24, Parchment}});
    player.run(35);
    EXPECT_EQ(server.count<pt_GroupWar_Renew_REQ>(), 0) << "qi is full";

    // Counted before the first fight, because the spear and the potion are the gains of the first
    // two fights together.
    const int32_t spears = ownedWeapons(world::Weapon::Spear), potions = ownedItems(world::Item::Potion);
    player.tap("挑战");
    player.waitFor("积分+10");
    shot("union_war_result");
    screens().closePopupById(Slot::FightResult);
    fight();
    EXPECT_EQ(ownedWeapons(world::Weapon::Spear), spears + 1);
    EXPECT_EQ(ownedItems(world::Item::Potion), potions + 1);
    EXPECT_NEAR(player.find("20").y, player.find("我的积分：").y - 24, 1) << "the score stands under its caption";
    player.run(10);
    shot("union_war_arena");

    // Two fights are done, so three more use up the 5 qi. The sixth tap then sends no request and
    // the count stays at 5.
    for (int left = 3; left > 0; --left) fight();
    player.tap("挑战");
    EXPECT_EQ(server.count<pt_GroupWar_Fight_REQ>(), 5);
    // Brings back a single point, from 0/5 to 1/5.
    player.run(31);
    EXPECT_TRUE(player.sees("气:1/5"));

    player.tap(Close);
    // Qi is at 1 of 5 and 40 seconds is longer than the wait that renewed it before, so a count
    // still at 1 shows that the closed screen does not ask for more.
    player.run(40);
    EXPECT_EQ(server.count<pt_GroupWar_Renew_REQ>(), 1);
    player.tap(WarIcon);
    EXPECT_EQ(player.count("帮主:云中鹤"), 2u);
}

TEST_F(UnionWar, OnceTheWarHasRunTheSignUpButtonKeepsItsChallengeLook) {
    logInAsVeteran();
    player.tap(WarIcon);
    settle();
    // Both states are handed straight to the screen. Running changes the picture, while going back
    // to NotSignedUp changes what a tap does but not the picture.
    screens().updataUnionHeroListBut(WarEntry::Running);
    EXPECT_TRUE(player.sees(Enter));
    screens().updataUnionHeroListBut(WarEntry::NotSignedUp);
    EXPECT_TRUE(player.sees(Enter));
    EXPECT_FALSE(player.sees(SignUp));
    player.tap(Enter);
    EXPECT_EQ(server.count<pt_GroupWar_SignUp_REQ>(), 1) << "it acts by its state, whatever it looks like";
}

TEST_F(UnionWar, TheScoresOutliveARefreshAndABreakEndsInTheNextRound) {
    logInAsVeteran();
    // Sets what entering the arena answers: 4711 for the own union and a round with 5 seconds
    // left. State 3 is captioned with its round number, and state 4 in the refresh below as the
    // break.
    const auto answerEntry = [this](const practice::Body& opponent, int32_t round) {
        server.answer<pt_GroupWar_MemberSignUp_REQ>(
            true, GroupWarData_NET{.value5 = 4711, .value8 = 1}, false, opponent, UnionItemSimpleData_NET{},
            GroupWarConfigData_NET{.state = 3, .secondsLeft = 5, .round = round});
    };
    answerEntry(practice::Body(true, UnionItemSimpleData_NET{.name = "百花谷"}, 815), 1);
    server.answer<pt_GroupWar_Renew_REQ>(GroupWarMemberData_NET{},
                                         GroupWarConfigData_NET{.state = 4, .secondsLeft = 5});
    enterArena();
    // Entering brings the opponent's score; the own union's comes with the next refresh.
    EXPECT_TRUE(player.sees("815"));
    EXPECT_FALSE(player.sees("4711"));
    EXPECT_TRUE(player.sees("00:00:00")) << "the clock is written by its first tick";
    // Just past one tick, which takes the clock from 5 seconds to 4.
    player.run(1.05f);
    EXPECT_TRUE(player.sees("00:00:04"));
    player.waitFor("中场休息:");
    // The refresh carries no score, so 4711 can only have been kept from the entry answer.
    EXPECT_TRUE(player.sees("4711"));
    EXPECT_FALSE(player.sees("815"));

    // Set during the break, because the arena enters again when the break's countdown ends and
    // takes round 2 from this answer. The false stands for no opponent.
    answerEntry(practice::Body(false), 2);
    player.waitFor("第2轮结束:");
    EXPECT_TRUE(player.sees("没有对手"));

    // A name line holds 99 bytes: 33 characters of a longer name, and no caption.
    std::string longName;
    // Each character takes three bytes in UTF-8, so the name is 120 bytes long; 99 bytes end after
    // the 33rd character and 102 after the 34th.
    for (int letters = 0; letters < 40; ++letters) longName += "剑";
    answerEntry(practice::Body(true, UnionItemSimpleData_NET{.name = longName}, 0), 3);
    player.waitFor("第3轮结束:");
    EXPECT_TRUE(player.sees(longName.substr(0, 99)));
    EXPECT_FALSE(player.sees(longName.substr(0, 102)) || player.sees("剑积分："));
}

TEST_F(UnionWar, AMemberCannotSignUpButSeesTheFourRankings) {
    logInWithPost(UnionPost::Member);
    visitUnion();
    player.tap("arena/bangzhan_normal.png");
    shot("union_war_home");
    // With no list shown, a switch asks for its list and leaves the union's panel in view.
    screens().find<UnionHeroListLayer>()->menuPersonalCallBack();
    settle();
    EXPECT_EQ(server.count<pt_GroupWar_MemberTop_REQ>(), 1);
    EXPECT_FALSE(player.sees("独孤寒"));
    EXPECT_TRUE(player.sees(SignUp));
    player.tap(SignUp);
    expectPrompt("权限不足");
    expectFourRankings();
    // The switch between the lists that no control offers keeps the period and stands 30 further left.
    const float tabbedX = player.find("苏小婉").x;
    screens().find<UnionHeroListLayer>()->menuGroupCallBack();
    settle();
    EXPECT_EQ(server.count<pt_GroupWar_InPreTop_REQ>(), 2);
    EXPECT_EQ(player.find("苏小婉").x, tabbedX - 30);
    shot("union_war_switched_list");
    // One match means that the switched list replaced the old one instead of lying over it.
    EXPECT_EQ(player.count("苏小婉"), 1u);
    expectRanking("Union/benjiepaiwei_normal.png", "苏小婉", "洪九");
    // The tab puts its list back at its usual place, so the shift of 30 does not last.
    EXPECT_EQ(player.find("苏小婉").x, tabbedX);
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(UnionWar, ItReturnsToTheUnionListOrTheOverviewThatOpenedIt) {
    logInAsVeteran();
    screens().sceneToUnionListLayer();
    settle();
    player.tap("arena/group_fight.png");
    EXPECT_EQ(player.screen(), ScreenId::UnionHeroList);
    player.tap(SignUp);
    expectPrompt("报名成功");
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::UnionList);

    // Drops the screen that was opened from the union list, so the second half starts with a new
    // one opened from the overview.
    screens().release(ScreenId::UnionHeroList);
    player.tap("我的公会");
    player.tap("动\n态");
    screens().getUnionControlInstance()->memberListToManage();
    EXPECT_TRUE(player.sees("晚上帮战，都来，赢了有奖！"));
    player.tap("帮战积分");
    expectFourRankings();
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::UnionHub);
    // The hub's screen id would also fit its tabs; this button belongs to the overview.
    EXPECT_TRUE(player.sees("解散公会"));
}

TEST_F(UnionWar, WhatNoControlOpensWorksWhenOpenedDirectly) {
    logInAsVeteran();
    enterArena();
    auto& war = *screens().find<UnionHeroListLayer>();
    const int32_t gold = g_Player.gold;
    war.arena()->menuFightzhufuCallBack();
    player.tap("确定");
    EXPECT_EQ(g_Player.gold, gold - 100);
    war.initSaishi8();
    EXPECT_EQ(player.count("Union/name_bg.png"), 13u);
    shot("union_war_bracket");

    screens().sceneToUnionFight();
    settle();
    // Opened without the entry answer that would bring a round number, so the caption still reads
    // 0.
    EXPECT_TRUE(player.sees("第0轮结束:")) << "a new arena knows no round before its first update";
    // Nothing brings this arena the war's figures but a refresh.
    dynamic_cast<UnionFightLayer&>(*screens().currentLayer()).updataEnterinformation();
    fight();
    // The popup was closed inside fight, so this text stands in the arena itself.
    EXPECT_TRUE(player.sees("积分+20")) << "the log keeps the result";
    shot("union_war_arena_screen");
    screens().find<UnionFightLayer>()->menuReturnCallBack();
    EXPECT_EQ(player.screen(), ScreenId::UnionHeroList);
}

}  // namespace
}  // namespace bxxl
