#include "character/catalog.h"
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
    openBuilding(player, "龙虎榜");
    player.run(1);
    EXPECT_TRUE(player.sees("龙虎榜排名4"));
    EXPECT_EQ(player.count(FightButton), 4u);
    shot("ladder");

    const int32_t roses = ownedItems(practice::world::Item::Rose);
    player.tapNear(FightButton, "慕容雪");
    EXPECT_EQ(server.last<pt_ROLE_FightGrabMatch_REQ>().rank, 2);
    EXPECT_EQ(ownedItems(practice::world::Item::Rose), roses + 1);
    shot("ladder_fight_result");
    dismiss();
    EXPECT_TRUE(player.sees("龙虎榜排名2"));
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
    EXPECT_TRUE(player.sees("第1名：50000积分"));
    shot("ladder_rules");
    player.tap("返回");
    player.drag({900, 330}, {220, 330});
    EXPECT_FALSE(player.sees("独孤寒"));
    player.tap(player.find("叶知秋") - Point{0, 70});
    EXPECT_TRUE(player.sees("叶知秋 ID:2007"));
    player.tap(CloseButton);
    EXPECT_TRUE(player.sees("第8名"));
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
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

TEST_F(Ladder, ThePlayersInformationShowsTheRank) {
    server.answer<pt_ROLE_GetRoleGrabMatch_REQ>(LocalRingListData{.rank = 7351, .roleId = g_Player.roleId});
    server.ignore<pt_ROLE_FereGet_REQ>();
    screens().sceneToInfo();
    settle();
    EXPECT_TRUE(player.sees("7351"));
}

}  // namespace
}  // namespace bxxl
