/*
 * Plays the exchange of codes, points and goods, checking the requests and the amounts redrawn
 * without reopening the screen. Codes are redeemed in a popup, while points and goods are tabs of
 * a screen entered from the package, where its back button returns. Messages are tapped by their
 * text before the next exchange.
 */
#include "character/catalog.h"
#include "character/player_attribute.h"
#include "tests/support/journey.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Point Outside{900, 300};

class ExchangeJourney : public Journey {
protected:
    void SetUp() override {
        launch();
        logInAsVeteran();
    }

    void openExchange() {
        player.tap("MainMenu/icon_package_normal.png");
        screens().SwitchLayerWithId(ScreenId::Package, ScreenId::Exchange);
        settle();
    }

    void redeem(const char* code) {
        player.tap(player.find("Package/duihuan_input.png"));
        player.type(code);
        player.tap("发送");
    }
};

TEST_F(ExchangeJourney, ARedeemedCodeShowsInThePlayersGoldAtOnce) {
    screens().popupExchangeCode();
    shot("redeem_code_popup");
    // An empty box sends nothing and leaves the popup open for redeem.
    player.tap("发送");
    EXPECT_EQ(server.count<pt_ROLE_Exchange_REQ>(), 0);
    redeem("BXXL");
    EXPECT_EQ(g_Player.gold, 5888);

    std::string longRefusal;
    for (int phrase = 0; phrase < 10; ++phrase) longRefusal += "兑换码无效";
    server.refuse<pt_ROLE_Exchange_REQ>(longRefusal);
    redeem("OLD");
    // An exact OLD shows that the earlier code was cleared from the box.
    EXPECT_EQ(server.last<pt_ROLE_Exchange_REQ>().code, "OLD");
    player.tap(longRefusal);
    player.tap(Outside);
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

TEST_F(ExchangeJourney, AnExchangeNamesItsGainsAndRedrawsBothLists) {
    openExchange();
    EXPECT_EQ(player.node("请输入兑换码").color, Colors::Black);
    shot("exchange_code");
    player.tap("Package/jifen_normal.png");
    shot("exchange_points");
    // Several rows carry the same button, so the caption near it picks the row.
    player.tapNear("兑换", "金创药X5");
    EXPECT_EQ(server.last<pt_ROLE_WEAPON_EXCHANGE_REQ>().ruleId, 11);
    player.tap("恭喜您获得积分：-10,金创药X1!!");
    EXPECT_TRUE(player.sees("金创药X6"));

    player.tap("Package/wupin_normal.png");
    shot("exchange_goods");
    player.tapNear("兑换", "灵芝(7/2)");
    player.tap("恭喜您获得玉露丸X1!!");
    EXPECT_TRUE(player.sees("灵芝(5/2)"));

    player.tapNear("兑换", "玄铁(12/1)");
    player.tap("恭喜您获得");
    EXPECT_EQ(ownedWeapons("we101"), 1);
    EXPECT_EQ(ownedWeapons("we102"), 5);
    // 11 pieces of iron still cover the 1 needed, so this refusal concerns another material.
    player.tapNear("兑换", "玄铁(11/1)");
    player.tap("材料不足");

    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::Package);
    EXPECT_TRUE(player.sees("玉露丸 x3"));
    player.tap(CloseButtonHole.center());
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(ExchangeJourney, ATabDrawsThreeRowsAtOnceAndTheRestOneATickHalfASecondLater) {
    openExchange();
    player.holdTime(true);
    player.tap("Package/jifen_normal.png");
    player.drag({480, 200}, {480, 350});
    EXPECT_TRUE(player.sees("200积分/件"));
    EXPECT_FALSE(player.sees("90000积分/件"));
    // The wait is 0.5 seconds and the next tick comes 0.1 later, so the row is missing at 0.55 and
    // there at 0.65.
    player.run(0.55f);
    EXPECT_FALSE(player.sees("90000积分/件"));
    player.run(0.1f);
    EXPECT_TRUE(player.sees("90000积分/件"));
    // Rows are 180 apart and y falls down the list, so two rows further is 360 lower.
    EXPECT_EQ(player.node("90000积分/件").at.y, player.node("200积分/件").at.y - 2 * 180);
}

}  // namespace
}  // namespace bxxl
