/*
 * Plays the ways of buying gold through a driven player and checks both ends of each payment.
 * Going out, a tap becomes either a recorded Java call, chosen by channel or platform, or a
 * request that the practice server keeps. Coming back, a test first changes server.role(), pushes
 * a copy of its data and expects g_Player and the screen to follow. The recharge centre fixes its
 * channel when it is built, so openCentre sets channelId before it has the centre built anew.
 */
#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/my_sql_data.h"
#include "platform/protected_store.h"
#include "platform/sdk_callbacks.h"
#include "shop/mall/goods.h"
#include "shop/payment/recharge_layer.h"
#include "tests/support/journey.h"
#include "tools/server/world.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Arguments = FakeJava::Arguments;

class Payment : public Journey {
protected:
    void openMall() {
        logInAsVeteran();
        player.tap("MainMenu/icon_shop_normal.png");
    }

    // Opens the centre for the pack at index 1 of the recharge page, the same one that the pack
    // test buys with the second purchase button. Later expectations rely on that choice: its price
    // of 5 comes back in requests and Java calls.
    void openCentre(int channel) {
        openMall();
        java.channelId = channel;
        screens().release(ScreenId::Recharge);  // built during loading, for the channel of that time
        screens().BlackShopToRecharge(goodsOnPage(ShopPage::Recharge).at(1));
        settle();
    }

    // The caller passes the points because the centre and the phone card layer place their fields
    // differently. Typed text goes to the field tapped last, so each tap has to come before its
    // own text.
    void enterCard(Point number, Point password) {
        player.tap(number);
        player.type("600123");
        player.tap(password);
        player.type("sesame");
    }
};

TEST_F(Payment, TheRechargeTabTakesItsChannelsWay) {
    openMall();
    // The literals carry their types into the comparison: 1.f is a float, 1 an int and "1"s a
    // string. An argument of equal value but another type is therefore a different call.
    const std::tuple<int, const char*, Arguments> ways[] = {
        {74, "pay", {""s, ""s, 0.f, 0.f, 1, "1"s}},
        {28, "payLeiDou", {"1"s, "1"s, 1.f, 1.f, 1, "1"s, 1001}},
        {87, "pay", {"1001"s, "1"s, 1.f, 1.f, 1, "1"s}},
    };
    for (const auto& [channel, method, arguments] : ways) {
        java.channelId = channel;
        // Channels 74 and 87 both end in pay, so without this the third pass would find two calls
        // where ElementsAre wants exactly one.
        java.calls.clear();
        player.tap("充\n值");
        EXPECT_THAT(java.callsTo(method), ElementsAre(arguments)) << channel;
    }
}

TEST_F(Payment, APackIsPaidOnlyOnPlatformsWithAnSdkAndThePushRaisesTheGold) {
    openMall();
    // The pack is bought once on each platform, yet a single pay call is expected after the loop:
    // one of the two passes must leave Java alone.
    for (const int platform : {1, 2}) {
        java.platformId = platform;
        player.tap("Common/goumai_normal.png", 1);
        shot("mall_pack_confirmation");
        player.tap("确定");
    }
    const std::string name = goodsOnPage(ShopPage::Recharge).at(1).name;
    EXPECT_THAT(java.callsTo("pay"), ElementsAre(Arguments{"402"s, name, 5.f, 5.f, 1, "1_1001_0"s}));

    // The server's role is credited before the push because the push carries the whole role data.
    // The screen must then show the new total, not the 60 that was added.
    server.role().giveGold(60);
    server.push(pt_Push_YeePayResult_RESP::id, true, server.role().data, false);
    player.waitFor("充值成功");
    EXPECT_TRUE(player.sees(std::to_string(server.role().data.gold)));
}

TEST_F(Payment, EachProvidersReceiptBringsItsGoldAndItsGift) {
    using practice::world::Item::Rose;
    openMall();
    practice::Role& role = server.role();
    // Each call adds another 60 on the server and returns a copy of the data, since a lambda with
    // a deduced return type returns by value. A receipt that was not applied thus leaves
    // g_Player.gold behind.
    const auto paid = [&role] {
        role.giveGold(60);
        return role.data;
    };
    // A null notice stands for a receipt that opens no popup. Otherwise the notice is tapped away
    // first, because no popup may be left at the end.
    const auto expectCredited = [&](const char* notice) {
        settle();
        if (notice) player.tap(notice);
        EXPECT_EQ(g_Player.gold, role.data.gold);
        EXPECT_TRUE(player.popups().empty());
    };

    server.push(pt_Push_YeePayResult_RESP::id, true, paid(), true, role.giveItem(Rose));
    expectCredited("恭喜您获得红玫瑰,可于包裹中查看使用,将获得");
    server.push(pt_Pay_ShareSiKai_RESP::id, paid());
    expectCredited(nullptr);
    // No button has sent a request here, so the waiting overlay is raised by hand to give the
    // receipt the state it would meet after a purchase.
    screens().showLoading();
    server.push(pt_IosIAP_Pay_RESP::id, 2, true, paid());
    expectCredited(nullptr);
    screens().showLoading();
    // This receipt brings only a text. As paid() is not called, the gold compared is still that of
    // the push before.
    server.push(pt_SuoLe_Pay_RESP::id, "请稍候查收");
    expectCredited("请稍候查收");

    // The returned item is kept because its count is what the player's own bag must show after the
    // push.
    const RoleItemData_NET roses = role.giveItem(Rose);
    server.push(pt_ROLE_PayCheck_RESP::id, PayCheckData_NET{}, true, paid(), true, roses);
    // The notice is only waited for and stays open, so expectCredited, which wants no popup left,
    // cannot be used.
    player.waitFor("恭喜您获得红玫瑰,可于包裹中查看使用,送给");
    EXPECT_EQ(g_Player.gold, role.data.gold);
    EXPECT_EQ(ownedItems(Rose), roses.count);
}

TEST_F(Payment, APendingOrderIsSentAtEachLoginUntilItIsConfirmed) {
    java.channelId = 65;
    sdk::setPayChargeId("order-1", "c");
    settle();
    server.refuse<pt_DianJin_Pay_REQ>("order-1");
    // The first login sends the order and is refused, so one stored row is left; the refusal is
    // then lifted, and the second login clears the row. The request count of 2 afterwards means
    // one sending for each login and none at the moment the id was set.
    for (const size_t left : {1u, 0u}) {
        restart();
        logInAsVeteran();
        EXPECT_EQ(MySqlData::selectPay().size(), left);
        if (left > 0) server.restore<pt_DianJin_Pay_REQ>();
    }
    EXPECT_EQ(server.count<pt_DianJin_Pay_REQ>(), 2);
}

TEST_F(Payment, TheCentreSendsACardAndShowsItsResult) {
    openCentre(33);
    setProtectedString("accesstoken", "token-1");
    player.tap("Recharge/c10.png");
    player.tap("Recharge/btn1.png");
    player.tap("卡号不能为空");
    // The two-line warning of this channel leaves the fields the least room.
    const std::vector<driver::Sight> fields = player.nodes("Login/et_bg.png");
    ASSERT_EQ(fields.size(), 2u);
    // Heights grow upwards: bounds.y is the lower edge and top() the upper one. From top to bottom
    // the order is note, first field, second field, warning, with the two fields touching exactly.
    EXPECT_LE(fields[0].bounds.top(), player.node("仅支持30元、50元、100元").bounds.y);
    EXPECT_EQ(fields[1].bounds.top(), fields[0].bounds.y);
    EXPECT_GE(fields[1].bounds.y, player.node("否则将会导致失败").bounds.top());
    enterCard({227, 246}, {227, 150});
    shot("recharge_order");
    EXPECT_FALSE(player.sees("sesame"));

    server.answer<pt_PAY_YeePayBaiDu_REQ>();
    player.tap("Recharge/btn1.png");
    // The amount is the pack's price written as text, and the stored access token travels in
    // text8.
    const auto sent = server.last<pt_PAY_YeePayBaiDu_REQ>();
    EXPECT_EQ(std::tuple(sent.amount, sent.cardPassword, sent.cardCode, sent.text8),
              std::tuple("5"s, "sesame"s, "3"s, "token-1"s));
    EXPECT_FALSE(log.contains("sesame"));
    shot("recharge_waiting");
    // The answer to the request only leads to the waiting page. The outcome comes later as a push
    // of its own, here a failure with its reason.
    server.push(pt_Push_YeePayResult_RESP::id, false, "卡已使用");
    player.waitFor("支付失败");
    shot("recharge_result");
    player.tap("Recharge/bye.png");
    shot("recharge_centre");
    player.tap("Recharge/g.png");
    EXPECT_EQ(player.screen(), ScreenId::BlackShop);
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Payment, TheCentreAndItsPagesStandInOneColumnUnderTheTwoBars) {
    // The column is drawn for a taller screen: it stands lower by the least that shows its title and back button.
    constexpr float Drop = 146;
    openCentre(74);
    EXPECT_EQ(player.screen(), ScreenId::Recharge);
    // Checks the frame that every step of the centre shares; only the title and the one
    // highlighted step differ. With Drop at 146 the upper bar starts at 742 - 146 = 596, and the
    // lower one, 42 high from 554, ends exactly there.
    const auto expectFrame = [this](const char* title, const char* step) {
        const driver::Sight bar = player.node("Recharge/pay_top_bg.png");
        // The bar is 960 wide and centred on the column's middle at 240, so its left edge lies at
        // -240, outside the screen.
        EXPECT_EQ(bar.bounds.x, 240 - 480);
        EXPECT_EQ(bar.bounds.y, 742 - Drop);
        EXPECT_LE(bar.bounds.top(), ScreenSize.height);
        EXPECT_EQ(bar.size.width, 960);
        EXPECT_EQ(player.node(title).at, (Point{240, 771 - Drop}));
        EXPECT_LE(player.node(title).bounds.top(), ScreenSize.height);
        EXPECT_EQ(player.node(title).fontSize, 24);
        EXPECT_EQ(player.node("Recharge/g.png").at, (Point{430, 750 - Drop}));
        const driver::Sight lower = player.node("Recharge/pay_top_two_bg.png");
        EXPECT_EQ(lower.bounds, (engine::Rect{0, 700 - Drop, 480, 42}));
        EXPECT_EQ(player.node("01订单填写").at, (Point{10, 721 - Drop}));
        for (const char* name : {"01订单填写", ">02订单确认", ">03完成充值"}) {
            // The string_view makes this a comparison of characters; two const char pointers would
            // be compared by address.
            const Color expected = name == std::string_view(step) ? Color{252, 190, 3} : Color{127, 127, 127};
            EXPECT_EQ(player.node(name).color, expected) << name;
        }
        EXPECT_EQ(player.node(">02订单确认").fontSize, 16);
    };
    expectFrame("充值中心", "01订单填写");
    shot("recharge_centre_methods");
    EXPECT_EQ(player.node("选择支付方式:").at, (Point{35, 600 - Drop}));
    // Fourteen methods, three to a row: the fifth row still lies on the screen.
    const driver::Sight first = player.node("Recharge/c2.png");
    const driver::Sight last = player.node("Recharge/c28.png");
    EXPECT_FLOAT_EQ(first.bounds.x, 36);
    EXPECT_FLOAT_EQ(first.bounds.top(), 500 - Drop - 1);
    // Fourteen is four full rows of three and two more, so the last method stands in the second
    // column, one picture and a gap of 7 from the first.
    EXPECT_FLOAT_EQ(last.bounds.x, first.bounds.x + first.size.width + 7);
    EXPECT_GT(last.bounds.y, 0);

    player.tap("Recharge/c16.png");
    expectFrame("完美点卡", ">02订单确认");
    shot("recharge_order_card");
    EXPECT_EQ(player.node("游戏:碧霄行录").at, (Point{30, 615 - Drop}));
    const driver::Sight reward = player.node("充值成功可获得" + goodsOnPage(ShopPage::Recharge).at(1).name + "奖励");
    EXPECT_EQ(std::tuple(reward.at, reward.fontSize), std::tuple(Point{240, 490 - Drop}, 18.f));
    const driver::Sight note = player.node("仅支持30元、50元、100元");
    EXPECT_EQ(note.at, (Point{240, 480 - Drop}));
    EXPECT_EQ(note.color, Colors::Red);
    const driver::Sight warning = player.node("请确定面值与充值金额一致，否则会导致失败");
    EXPECT_EQ(warning.at, (Point{240, 250 - Drop}));
    const std::vector<driver::Sight> fields = player.nodes("Login/et_bg.png");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].bounds.x, 50);
    EXPECT_EQ(fields[0].size.width, 236 * 1.5);
    EXPECT_LE(fields[1].bounds.top(), fields[0].bounds.y);
    EXPECT_GE(fields[1].bounds.y, warning.bounds.top()) << "the fields stand above the warning";
    EXPECT_LE(fields[0].bounds.top(), note.bounds.y) << "and below the amount note";
    EXPECT_FLOAT_EQ(player.node("Recharge/btn1.png").size.width, 180 * 1.2f);

    player.tap("Recharge/btn3.png");
    player.tap("Recharge/c5.png");
    player.tap("Recharge/btn1.png");
    expectFrame("充值中心", ">03完成充值");
    shot("recharge_result_not_open");
    // The result and waiting pages place their own items without Drop: 360 and 420 are plain
    // screen heights, while the frame around them is lowered.
    EXPECT_EQ(player.node("支付失败").at, (Point{240, 360}));
    EXPECT_TRUE(player.sees("很抱歉，此功能暂未开放。"));
    EXPECT_EQ(player.node("Recharge/bye.png").size.width, 180);
    player.tap("Recharge/bye.png");

    player.tap("Recharge/c4.png");
    player.tap("Recharge/btn1.png");
    expectFrame("充值中心", ">03完成充值");
    shot("recharge_waiting_sdk");
    EXPECT_EQ(player.node("Recharge/rech_z.jpg").at, (Point{240, 420}));
    EXPECT_TRUE(player.sees("正在充值....."));
}

TEST_F(Payment, OnChannel30TheSdkTakesBothCardsAndAlipay) {
    openCentre(30);
    EXPECT_FALSE(player.sees("Recharge/c2.png"));
    player.tap("Recharge/c12.png");
    enterCard({227, 246}, {227, 150});
    player.tap("Recharge/btn1.png");
    // On this channel the typed card goes to Java instead of into a server request, with the price
    // as the integer 5, where pay takes it as a float.
    EXPECT_THAT(java.callsTo("payxiaomi"), ElementsAre(Arguments{2, "600123"s, "sesame"s, "1-1001"s, 5}));

    screens().PopupPayShow(30);
    shot("pay_choice");
    player.tap("支付宝");
    EXPECT_THAT(java.callsTo("payzifubao"), ElementsAre(Arguments{30, "1-1001"s}));
}

TEST_F(Payment, APhoneCardKeepsToItsCarriersAmountsAndItsAnswerIsPromptedUnderTheWait) {
    openMall();
    screens().open<RechargeLayer>(Slot::Shared);
    // A button changes its picture when it is chosen, so both pictures are searched to reach all
    // of them.
    for (const char* face : {"Common/button_normal.png", "Common/button_highlight.png"}) {
        for (const driver::Sight& button : player.nodes(face)) {
            EXPECT_LE(button.bounds.top(), ScreenSize.height) << "the type buttons keep inside the top edge";
        }
    }
    player.tap("电信");
    EXPECT_FALSE(player.tryTap("500"));
    // The chosen type and amount are held down in the pressed picture; amounts the type does not offer are not.
    std::vector<Point> heldDown;
    for (const driver::Sight& face : player.nodes("Common/button_highlight.png")) heldDown.push_back(face.center());
    // Exactly two faces may be lit, in whatever order they are found: the tapped carrier and the
    // amount 50, which was chosen without a tap.
    EXPECT_THAT(heldDown, testing::UnorderedElementsAre(player.node("电信").center(), player.node("50").center()));
    enterCard({300, 435}, {300, 370});
    shot("phone_card");
    EXPECT_EQ(player.node("卡号:").at, (Point{240 - 140, 435}));
    // Read before the card is sent, as the comparison below is relative: the amount of 50 comes
    // back as 500 gold.
    const int32_t gold = g_Player.gold;
    player.tap("充值");
    EXPECT_EQ(server.last<pt_PAY_YeePay_REQ>().cardCode, "TELECOM");
    player.waitFor("充值成功");
    EXPECT_EQ(g_Player.gold, gold + 500);
    EXPECT_NE(screens().popupAt(Slot::Loading), nullptr) << "the overlay is left to its time-out";
}

}  // namespace
}  // namespace bxxl
