#include "character/catalog.h"
#include "tests/support/controls.h"
#include "tests/support/social_journey.h"
#include "tools/server/world.h"

namespace bxxl {
namespace {

constexpr const char* FightButton = "Common/tiaozhan_normal.png";

class Ladder : public SocialJourney {
protected:
    void SetUp() override {
        SocialJourney::SetUp();
        logInAsVeteran();
    }
};

TEST_F(Ladder, WinAPlaceBuyChallengesAndLeave) {
    // The listed places leave the player's own rank alone: only the player's information asks for it.
    g_Player.ladderRank = 9;
    openBuilding(player, "龙虎榜");
    player.run(1);
    EXPECT_TRUE(player.sees("龙虎榜排名9"));
    EXPECT_EQ(player.count(FightButton), 4u);
    // Cards stand 150 apart from the strip's edge, the rank at the right of the card's top and the figures bare.
    const driver::Sight first = player.node("第1名"), second = player.node("第2名");
    // The player's own card leads the strip.
    EXPECT_EQ(first.at, Point(196 + 150 + 120, 192 + 176));
    EXPECT_EQ(second.at.x - first.at.x, 150);
    EXPECT_FLOAT_EQ(first.fontSize, 16);
    EXPECT_EQ(player.nodes(FightButton).at(0).bounds.origin(), Point(196 + 150 + 19, 192 + 8));
    shot("ladder");

    const int32_t roses = ownedItems(practice::world::Item::Rose);
    player.tapNear(FightButton, "慕容雪");
    EXPECT_EQ(server.last<pt_ROLE_FightGrabMatch_REQ>().rank, 2);
    EXPECT_EQ(ownedItems(practice::world::Item::Rose), roses + 1);
    shot("ladder_fight_result");
    dismiss();
    EXPECT_TRUE(player.sees("龙虎榜排名9"));
    EXPECT_TRUE(player.sees("今日还可挑战4次"));
    // Each tick shows the time it found, so the minute is gone on the second one.
    player.run(1);
    EXPECT_TRUE(player.sees("系统发奖倒计时:50小时29分钟"));

    player.tap("Common/add_normal.png");
    EXPECT_TRUE(player.sees("花费20元宝恢复5点行动点"));
    player.tap("确定");
    EXPECT_TRUE(player.sees("今日还可挑战9次"));
    EXPECT_EQ(g_Player.gold, 4980);

    player.tap("Common/rewards_normal.png");
    EXPECT_EQ(player.screen(), ScreenId::LocalRingList);
    player.drag({900, 330}, {220, 330});
    EXPECT_FALSE(player.sees("独孤寒"));
    player.tap(player.find("叶知秋") - Point{0, 70});
    EXPECT_TRUE(player.sees("叶知秋 ID:2007"));
    player.tap(CloseButton);
    EXPECT_TRUE(player.sees("第8名"));
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);

    // The kept screen shows the rank as it is now.
    g_Player.ladderRank = 5;
    openBuilding(player, "龙虎榜");
    player.run(1);
    EXPECT_TRUE(player.sees("龙虎榜排名5"));
}

TEST_F(Ladder, ARewardTimeRunOverStillListsThePlaces) {
    // A time below zero is not taken for one of the screen's own codes, which would keep the places away.
    const LocalRingListData own{.rank = 9, .roleId = g_Player.roleId, .name = "自己", .text4 = "0"};
    const std::vector<LocalRingListData> others{{.rank = 8, .roleId = 2001, .name = "独孤寒", .text4 = "0"}};
    server.answer<pt_ROLE_EnterGrabMatch_REQ>(own, others, int32_t{-3}, LocalRingRoleGrabVOData{.value2 = 5});
    openBuilding(player, "龙虎榜");
    player.run(1);
    EXPECT_TRUE(player.sees("独孤寒"));
    EXPECT_TRUE(player.sees("系统发奖倒计时:00小时00分钟"));
}

TEST_F(Ladder, AnyTouchBesideTheIngotBoxButtonsClosesItAndBuysNothing) {
    screens().sceneToLocalRingList();
    settle();
    constexpr const char* Question = "花费20元宝恢复5点行动点";
    // Between the buttons, inside the box away from them, and outside the box.
    for (const Point beside : {Point{480, 222}, Point{300, 400}, Point{20, 20}}) {
        player.tap("Common/add_normal.png");
        ASSERT_TRUE(player.sees(Question));
        EXPECT_EQ(player.find("确定"), Point(410, 222));
        EXPECT_EQ(player.find("取消"), Point(550, 222));
        EXPECT_FLOAT_EQ(drawnTextSize("确定"), 22);  // the box's own caption, which the button's scale leaves alone
        player.tap(beside);
        EXPECT_FALSE(player.sees(Question)) << "after a touch at " << beside.x << "," << beside.y;
    }
    player.tap("Common/add_normal.png");
    shot("ingot_box");
    player.tap("取消");
    EXPECT_FALSE(player.sees(Question));
    EXPECT_EQ(server.count<pt_ROLE_BuyGrabMatch_REQ>(), 0);
}

TEST_F(Ladder, AChallengeNeedsBloodAndQiAndMayBeRefused) {
    screens().sceneToLocalRingList();
    settle();
    for (const auto& [blood, qi, lack] : {std::tuple{20, 5, "血不足"}, {21, 0, "气不足"}}) {
        setStrength(blood, qi);
        player.tap(FightButton, 0);
        EXPECT_TRUE(player.sees(lack));
        screens().closeSlot(Slot{player.popups().at(0)});
    }
    EXPECT_EQ(server.count<pt_ROLE_FightGrabMatch_REQ>(), 0);

    setStrength(21, 1);
    server.refuse<pt_ROLE_FightGrabMatch_REQ>("歇一歇再来");
    player.tap(FightButton, 0);
    EXPECT_TRUE(player.sees("歇一歇再来"));
    dismiss();
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

// The rank answer only stores the rank; the partner answer that follows it redraws the row.
TEST_F(Ladder, ThePlayersInformationShowsTheRank) {
    server.answer<pt_ROLE_GetRoleGrabMatch_REQ>(LocalRingListData{.rank = 7351, .roleId = g_Player.roleId});
    screens().sceneToInfo();
    settle();
    EXPECT_TRUE(player.sees("7351"));
}

}  // namespace
}  // namespace bxxl
