/*
 * Follows a bounty from posting to payment, and the cases in which posting or hunting is refused.
 * The board is opened from the main scene and filled by the server's list, while the posting panel
 * opens from another player's detail or directly over a given layer. The player's silver is
 * checked on the way, since a posted sum is taken at once and goes to whoever wins the fight.
 */
#include "character/player_attribute.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "ui/layer_manage.h"
#include "world/bounty/hit_layer.h"

namespace bxxl {
namespace {

using testing::IsEmpty;

constexpr char FightButton[] = "Friend/button_fight.png";
constexpr char Knob[] = "Hit/hit_slider_button.png";
constexpr char PostButton[] = "Hit/hit_button.png";

class BountyJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        logInAsVeteran();
    }

    void openBoard() {
        openBuilding(player, "通缉");
        player.waitFor("赏金");
        settle();
    }
};

TEST_F(BountyJourney, APostedBountyAppearsOnTheBoardAndIsPaidToTheWinner) {
    openBoard();
    shot("bounty-board");
    // Over the map the board is not current under its own id, so the summaries that its rows ask for pass it by.
    EXPECT_FALSE(player.sees("103级醉三更"));
    // The lines of a row are bold.
    for (const char* line : {"醉三更", "赏金"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(player.node(line).font, "Verdana-Bold");
        EXPECT_TRUE(player.node(line).bold);
    }
    player.tap({350, 473});
    player.waitFor(ScreenId::FriendInfo);
    player.tap("Friend/tongji_btn.png");
    EXPECT_TRUE(player.sees("悬赏102897两"));
    // The knob follows the finger along the track, and halfway asks half of what lies above the minimum.
    const Point knob = player.find(Knob);
    // Half of the way from 102897 to 880000: their sum 982897 halves to 491448, the odd half being
    // dropped.
    player.drag(knob, {480, knob.y});
    EXPECT_TRUE(player.sees("悬赏491448两"));
    shot("bounty-posting");
    player.tap(PostButton);
    const auto posted = server.last<pt_ROLE_CriminalAdd_REQ>();
    EXPECT_EQ(posted.targetRoleId, 2012);
    EXPECT_EQ(posted.bounty, (102897 + 880000) / 2);
    // What is left is 388552. Winning the fight later adds the 491448 again, which is why the
    // silver ends at 880000.
    EXPECT_EQ(g_Player.silver, 880000 - posted.bounty);
    player.tap("通缉成功");

    screens().detailBack();
    player.run(2);
    // Going back to the open board does not ask for the list again, so the new bounty shows only
    // after closing and reopening it.
    EXPECT_EQ(server.count<pt_ROLE_CriminalGet_REQ>(), 1);
    player.tap("Common/close.png");
    openBoard();
    const std::string price = fmt::format("赏金{}两", posted.bounty);
    player.waitFor(price);
    player.tapNear(FightButton, price);
    shot("bounty-fight-result");
    player.tap("战胜了");
    EXPECT_EQ(g_Player.silver, 880000);
    EXPECT_FALSE(player.sees(price));
}

TEST_F(BountyJourney, ARefusedFightBringsTheButtonBackAndNobodyHuntsThemselves) {
    server.answer<pt_ROLE_CriminalGet_REQ>(
        std::vector<Criminal_NET>{{8, g_Player.roleId, "云中鹤", 5}, {9, 2020, "韩十三", 7}});
    server.refuse<pt_ROLE_CriminalKill_REQ>("此人已被缉拿");
    openBoard();
    EXPECT_EQ(player.count(FightButton), 1u);
    player.tap(FightButton);
    EXPECT_EQ(server.last<pt_ROLE_CriminalKill_REQ>().entryId, 9);
    // After the first refusal the button is back and can be tapped again; after the second, met
    // with no blood left, it stays away.
    g_Player.blood = 0;
    player.tap("此人已被缉拿");
    player.tap(FightButton);
    player.tap("此人已被缉拿");
    EXPECT_FALSE(player.tryTap(FightButton));

    server.ignore<pt_ROLE_LeaderStatus_REQ>();
    g_Player.guideStep = 220;
    player.tap("Common/close.png");
    // The server hears of the step just finished, and the player moves on by one although no
    // answer comes.
    EXPECT_EQ(server.last<pt_ROLE_LeaderStatus_REQ>().step, 220);
    EXPECT_EQ(g_Player.guideStep, 221);
}

TEST_F(BountyJourney, PostingNeedsTheMinimumAndTheServersConsent) {
    View& parent = *screens().currentLayer();
    // One short of the minimum of 9990: the panel gives way to a notice, and dismissing that
    // leaves nothing open.
    g_Player.silver = 9989;
    screens().openHitPlayerLayer(parent, 2020, 10, "");
    EXPECT_FALSE(player.sees(Knob));
    player.tap("悬赏金额不能小于9990");
    EXPECT_FALSE(player.sees("Hit/hit_bg.png"));

    g_Player.silver = 9990;
    // The silver is now just enough and the panel opens, so the refusal after posting comes from
    // the server's empty energy.
    server.role().data.energy = 0;
    screens().openHitPlayerLayer(parent, 2020, 10, "");
    player.tap("悬赏9990两");
    player.tap(PostButton);
    player.tap("能量不足");
    EXPECT_THAT(player.popups(), IsEmpty());

    HitLayer::openHitPlayerLayerHelp(parent, false, "");
    shot("bounty-notice");
    player.tap("通缉成功");
    EXPECT_FALSE(player.sees("通缉成功"));
}

}  // namespace
}  // namespace bxxl
