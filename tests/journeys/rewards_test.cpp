/*
 * Plays the reward list, the worship popup and the beginners' page as a player would, against a
 * practice server whose answers the tests script. Every test logs in first, then taps pictures or
 * texts by name and checks what is drawn, what the session holds or which request went out.
 * Refusals and pushes are set up ahead of the step that meets them, and settle or run lets the
 * client catch up before a result is read.
 */
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "tools/server/world.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using namespace std::string_literals;

constexpr const char* Icon = "MainMenu/icon_getreward.png";
constexpr const char* Collect = "Common/lingqu_normal.png";

using Rewards = Journey;

TEST_F(Rewards, CollectOneThenAllAndAPushBringsTheIconBack) {
    logInAsVeteran();
    player.tap(Icon);
    shot("rewards");
    // The name plain and the description bold, both in the pale text colour.
    const driver::Sight name = player.node("绿晶石:");
    const driver::Sight description = player.node("初入江湖的见面礼");
    EXPECT_EQ(std::tuple(name.font, name.bold), std::tuple("Verdana"s, false));
    EXPECT_EQ(std::tuple(description.font, description.bold), std::tuple("Verdana-Bold"s, true));
    EXPECT_EQ(std::tuple(name.color, description.color), std::tuple(Parchment, Parchment));
    server.refuse<pt_ROLE_GainHorsOne_REQ>("背包已满");
    player.tap(Collect, 0);
    player.tap("背包已满");
    EXPECT_EQ(player.count(Collect), 1u) << "a button hidden on its press stays hidden";

    server.restore<pt_ROLE_GainHorsOne_REQ>();
    // Index 0 now means the other row, since the refused one no longer shows a button: two buttons
    // at first, one after the refusal, none after this press.
    player.tap(Collect, 0);
    player.tap("X2!!");
    EXPECT_EQ(player.count(Collect), 0u);
    player.tap("Common/quanbulingqu_normal.png");
    player.tap("X5!!");
    EXPECT_TRUE(player.popups().empty());
    EXPECT_FALSE(player.sees(Icon));

    // A push brings the icon whatever its entry's state; a weapon's code follows the two letters whole.
    server.push(pt_Push_RoleHors_RESP::id,
                RoleHors_NET{.entryId = 9, .text4 = "wewe102,we101", .text5 = "先来的", .value6 = 2});
    player.waitFor("MainMenu/icon_getreward_press.png");
    player.tap(Icon);
    // Cutting the first two letters from "wewe102" leaves "we102", the key in the weapon table;
    // the second code, "we101", does not supply the name.
    EXPECT_TRUE(player.sees(fmt::format("{}:", session().weaponTable.at("we102").name)));
    // Id 0 is lower than the 9 already listed, so this entry would come first if the rows were
    // sorted by id.
    server.push(pt_Push_RoleHors_RESP::id, RoleHors_NET{.entryId = 0, .text4 = "it3", .text5 = "后来的", .value6 = 1});
    settle();
    // Dragged up by less than its height past the clip's, the list stays where it is left.
    player.drag({480, 200}, {480, 400});
    player.run(0.5f);
    EXPECT_EQ(player.node("后来的").at.y, player.node("先来的").at.y - 140) << "a new entry joins at the bottom";
}

TEST_F(Rewards, AShortListDraggedPastItsEndComesBackToItsTop) {
    logInAsVeteran();
    player.tap(Icon);
    const float top = player.node(Collect).at.y;
    player.drag({480, 150}, {480, 560});
    player.run(0.5f);
    ASSERT_TRUE(player.sees(Collect)) << "the rows stay in sight";
    EXPECT_EQ(player.node(Collect).at.y, top);
}

TEST_F(Rewards, ARewardCodeThatNamesNothingIsShownAsItCame) {
    logInAsVeteran();
    // A text with "it" anywhere is read as an item, whatever its first code is.
    for (const char* code : {"", "i", "it", "it99999999999999", "wewe102,it1"}) {
        // Each push reuses id 9 and so replaces the entry before it. The codes cover an empty
        // text, one shorter than the two-letter prefix, a prefix with no number, a number beyond
        // 32 bits and a mixed list.
        server.push(pt_Push_RoleHors_RESP::id, RoleHors_NET{.entryId = 9, .text4 = code, .value6 = 1});
        settle();
        EXPECT_EQ(session().rewardList.at(9).text4, code);
    }
}

TEST_F(Rewards, WorshipCountsDownUntilTheServerRefuses) {
    logInAsVeteran();
    // The popup is opened directly below, so its configuration has to be requested and received
    // first.
    send(pt_DATA_GetGodsConfig_REQ{});
    settle();
    screens().popupGodLayer();
    shot("worship");
    EXPECT_EQ(player.count("Common/num_bg.png"), 3u);
    const engine::Rect shrine = player.node("Common/god_button1_normal.png").bounds;
    const driver::Sight badge = player.nodes("Common/num_bg.png").front();
    EXPECT_EQ(badge.at, (Point{shrine.right(), shrine.top()})) << "on the shrine's top-right corner";
    EXPECT_FLOAT_EQ(badge.size.width, 0.7f * 30) << "drawn at 0.7";
    // The first answer accepts the worship and takes that shrine's badge, 3 down to 2; the second
    // is a refusal, which leaves the other two badges as they are.
    for (const char* answer : {"财神显灵", "今日次数已用完"}) {
        player.tap("Common/god_button3_normal.png");
        player.tap(answer);
        EXPECT_EQ(player.count("Common/num_bg.png"), 2u);
    }
    // Inside the background, its margins close the popup too.
    const engine::Rect background = player.node("Common/god_bg_b.png").bounds;
    player.tap({background.x + 5, background.center().y});
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(Rewards, TheBeginnersPageClaimsItsRewardUnderTheGuide) {
    logInAsVeteran();
    // Set before the switch, so the page opens with the guide already at this step.
    g_Player.guideStep = 100;
    screens().switchFromMainMenu(ScreenId::NewGuide, "新手任务");
    shot("beginner_page");
    // The tab and what is laid out from it stand clear of the status bar's figures, keeping their places to one
    // another.
    EXPECT_LE(player.node("LittleHelper/LittleHelperTileBtn.png").bounds.top(), 549);
    EXPECT_EQ(player.node("1/1").at, (Point{165, 560 - 88}));
    EXPECT_EQ(player.node("领奖").at, (Point{400, 560 - 88}));
    const auto buttonAt = [this](Point at) {
        const std::vector<driver::Sight> buttons = player.nodes("Common/button_normal.png");
        const auto button = std::ranges::find(buttons, at, &driver::Sight::at);
        return button == buttons.end() ? Size{} : button->size;
    };
    EXPECT_FLOAT_EQ(buttonAt({400, 560 - 88}).height, 0.8f * buttonAt({402, 36}).height)
        << "the task button at 0.8, the mall's at its own size";
    EXPECT_EQ(player.node(fmt::format("元宝数:{}", g_Player.gold)).at, (Point{240, 26}));
    const auto* hole = screens().find<ShieldingLayer>();
    ASSERT_TRUE(hole);
    EXPECT_TRUE(hole->hole().contains(player.node("领奖").center())) << "the guide's hole is over the task button";
    player.tap("领奖");
    EXPECT_EQ(server.last<pt_ROLE_LeaderStatus_REQ>().step, 100);
    player.tap("少侠");
    player.tap("返回");
    // Two steps on: the claim was sent with step 100, and the bubble and the return button have
    // carried the guide to 102.
    EXPECT_EQ(g_Player.guideStep, 102);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    settle();
    // Looked up afresh, as the mask found earlier belonged to the page that has just been left.
    const auto* mask = screens().find<ShieldingLayer>();
    ASSERT_TRUE(mask);
    EXPECT_NE(mask->hole().x, 16) << "the main menu's guide has put its own mask in place of the return button's";
}

}  // namespace
}  // namespace bxxl
