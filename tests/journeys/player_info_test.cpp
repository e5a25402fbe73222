#include "character/player_attribute.h"
#include "tests/support/journey.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using testing::IsEmpty;

constexpr auto PointsButton = "Common/btn_ts_1.png";
constexpr auto Add = "Common/add_normal.png";
constexpr auto Wear = "Popup/set_title.png";
constexpr Point Head{60, 585};
constexpr Point Outside{30, 20};
constexpr Point BackButton{345, 70};  // the points popup's, which has no caption

class InfoJourney : public Journey {
protected:
    void SetUp() override {
        launch();
        logInAsVeteran();
    }

    void tapGuideHole() {
        const auto* mask = screens().find<ShieldingLayer>();
        ASSERT_TRUE(mask) << "no mask at step " << g_Player.guideStep;
        player.tap(mask->hole().center());
    }
};

TEST_F(InfoJourney, ShowsTheCharacterAndItsPartnerAsTheyAreNow) {
    EXPECT_EQ(g_Player.loveValue, 520) << "known from the loading on";
    player.tap(Head);
    EXPECT_EQ(player.screen(), ScreenId::PlayerInfo);
    shot("player_info");
    for (const char* text : {")云中鹤 ID:", "职位:会长)", "银两: 880000", "功夫加成: 34%", "闪避: 5%",
                             "积分袋容量: 500", "侠侣:苏小婉", "爱情值:520"}) {
        EXPECT_TRUE(player.sees(text)) << text;
    }
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);

    server.role().partner = {};
    server.role().title.value9 = 1;
    player.tap(Head);
    EXPECT_FALSE(player.sees("侠侣:"));
    EXPECT_TRUE(player.sees("赏者"));
}

TEST_F(InfoJourney, AReachedTitleCanBeWorn) {
    server.role().title.value3 = 8;
    server.role().title.value10 = 99;
    player.tap(Head);
    player.tap("PlayerInfo/title_hit_BW.png");
    EXPECT_TRUE(player.sees("未解锁") && player.sees("赏者    通缉1人"));
    EXPECT_FALSE(player.sees(Wear));
    player.tap("未解锁");

    player.tap("PlayerInfo/title_weapon2.png");
    EXPECT_TRUE(player.sees("680 68000%"));
    player.tap(Outside);
    player.tap("PlayerInfo/title_weapon.png");
    shot("title_popup");
    player.tap(Outside);

    player.tap("PlayerInfo/title_level.png");
    EXPECT_TRUE(player.sees("状元    100级")) << "the next level";
    EXPECT_FALSE(player.sees("200级"));
    player.tap(Wear);
    EXPECT_EQ(server.last<pt_ROLE_SetTitle_REQ>().titleId, 0);
    EXPECT_TRUE(player.sees("168级 武当英雄"));

    server.refuse<pt_ROLE_SetTitle_REQ>("称号尚未获得");
    player.tap("PlayerInfo/title_fight.png");
    player.tap(Wear);
    EXPECT_TRUE(player.sees("称号尚未获得") && player.sees("168级 武当英雄"));
}

TEST_F(InfoJourney, PointsAreSpentUntilNoneAreLeft) {
    player.tap(Head);
    player.tap(PointsButton);
    shot("points_popup");
    player.tap(Add, 1);
    EXPECT_EQ(server.last<pt_ROLE_UsePoints_REQ>().row, 2);
    EXPECT_TRUE(player.sees("5330") && player.sees("升级点数:8"));
    player.tap(Add, 3);
    player.tap(Add, 3);
    EXPECT_TRUE(player.sees("战斗力: 170"));
    EXPECT_THROW(player.tap(Add, 3), driver::Stuck) << "two points do not buy fighting power";

    server.refuse<pt_ROLE_UsePointsFast_REQ>("稍后再试");
    player.tap("推荐加点");
    player.tap("稍后再试");
    server.restore<pt_ROLE_UsePointsFast_REQ>();
    player.tap("推荐加点");
    EXPECT_TRUE(player.sees("升级点数:0"));
    EXPECT_FALSE(player.tryTap(Add));
    player.tap(BackButton);
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_FALSE(player.sees(PointsButton));
}

TEST_F(InfoJourney, ABeginnerReadsADescriptionBeforeThePopupLetsGo) {
    g_Player.level = 4;
    g_Player.guideStep = 34;
    screens().popupPoints();
    EXPECT_EQ(player.count(Add), 2u);
    player.tap(Outside);
    player.tap("PlayerInfo/descBtn0.png", 0);
    EXPECT_TRUE(player.sees("PlayerInfo/blood_desc.png"));
    player.tap(Outside);
    player.tap(Outside);
    EXPECT_FALSE(player.sees("推荐加点"));
    EXPECT_EQ(g_Player.guideStep, 36);
}

TEST_F(InfoJourney, EveryHoleOfTheGuidesTourLiesOverItsControl) {
    player.tap(Head);
    g_Player.guideStep = 93;
    player.tap(PointsButton);
    for (const char* row : {"blood", "energy", "gas", "fight", "wallet"}) {
        tapGuideHole();
        EXPECT_TRUE(player.sees(fmt::format("PlayerInfo/{}_desc.png", row))) << row;
        player.tap(Outside);
    }
    for (const int32_t row : {2, 3}) {
        tapGuideHole();
        EXPECT_EQ(server.last<pt_ROLE_UsePoints_REQ>().row, row);
    }
    tapGuideHole();
    EXPECT_EQ(g_Player.guideStep, 918);
    tapGuideHole();
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(InfoJourney, TheGuideHasThePointsSpentAsRecommended) {
    g_Player.guideStep = 110;
    screens().popupPoints();
    tapGuideHole();
    EXPECT_EQ(g_Player.upgradePoints, 0);
    shot("points_popup_advice");
    tapGuideHole();
    EXPECT_EQ(g_Player.guideStep, 920);
    EXPECT_FALSE(player.sees("推荐加点"));
}

}  // namespace
}  // namespace bxxl
