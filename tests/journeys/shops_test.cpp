/*
 * Takes a player through the mall, the VIP centre and the mystery shop against the practice
 * server, checking purchases, layout and the ways in and out. Taps find their targets by picture
 * or text, and tapNear picks among equal buttons by the label beside them. Gold and points are
 * read before a purchase so that the figures drawn afterwards can be compared with them. Changes
 * to the session's tables or to scripted answers come before the screen that reads them is opened,
 * except where a test wants to see that a late change is ignored or picked up.
 */
#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "shop/mall/goods.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "tools/server/world.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using namespace std::string_literals;

// The cards and the purchase popup use the same picture: tapNear picks a card's button, while a
// plain tap is used once the popup is open.
constexpr const char* Buy = "Common/goumai_normal.png";

using Shops = Journey;

TEST_F(Shops, TheMallSellsAtOnceAndThroughThePopup) {
    logInAsVeteran();
    // Two purchases are paid from this, 5 for the refill and 9 for the rose, so the check further
    // down expects 14 less.
    const int32_t gold = g_Player.gold;
    player.tap("MainMenu/icon_shop_normal.png");
    shot("mall_recharge");
    player.tap("用\n元\n宝");
    shot("mall_gold");
    player.tapNear(Buy, "满血");
    EXPECT_EQ(g_Player.blood, g_Player.bloodMax);
    EXPECT_TRUE(player.sees("Weapon/shop_energy_BW.png"));

    player.drag({800, 260}, {200, 260});
    player.run(0.4f);
    player.tapNear(Buy, "红玫瑰");
    shot("mall_goods_popup");
    const int32_t roses = ownedItems(practice::world::Item::Rose);
    player.tap(Buy);
    player.tap("购买成功,已放进您的背包");
    EXPECT_EQ(ownedItems(practice::world::Item::Rose), roses + 1);
    EXPECT_TRUE(player.sees(std::to_string(gold - 5 - 9)));
    EXPECT_TRUE(player.sees("红玫瑰"));  // still on the second page

    player.tap("Common/close.png");
    player.tap("MainMenu/icon_shop_normal.png");
    EXPECT_TRUE(player.sees("满血"));  // a new visit begins on the first page

    player.tap("用\n积\n分");
    const int32_t points = g_Player.score;
    player.tapNear(Buy, "600积分");
    player.tap(Buy);
    player.tap("购买成功,已放进您的武器库");
    EXPECT_TRUE(player.sees(std::to_string(points - 600)));
    shot("mall_points");

    server.refuse<pt_ROLE_BuyItem_REQ>("今日已售罄");
    player.tapNear(Buy, "600积分");
    player.tap(Buy);
    player.tap("今日已售罄");
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Shops, TheMallLaysItsCardsOutInThreeRowsWithTheOfferLinesAroundThePrice) {
    logInAsVeteran();
    EXPECT_TRUE(player.node("MainMenu/icon_shop_normal.png").bounds.contains(player.node("商店").at))
        << "the shop button's name on every channel but one";
    player.tap("MainMenu/icon_shop_normal.png");
    // Expected points are written as the card's corner plus an offset inside the card: here (62,
    // 345) + (130, 70) = (192, 415). The corners used below are 62 and 649 across, and 345, 189
    // and 32 up, with y growing upwards.
    const driver::Sight pack = player.node("1元");
    EXPECT_EQ(pack.at, (Point{62 + 130, 345 + 70})) << "a recharge pack shows its price in place of a price line";
    EXPECT_EQ(pack.fontSize, 18);

    player.tap("用\n元\n宝");
    const driver::Sight name = player.node("满血");
    EXPECT_EQ(name.at, (Point{62 + 120, 345 + 110}));
    EXPECT_EQ(name.fontSize, 20);
    EXPECT_EQ(name.color, Colors::White);
    const driver::Sight price = player.node("5个元宝");
    EXPECT_EQ(price.at.y, 345 + 80) << "30 below the name";
    EXPECT_EQ(price.anchor, (Point{0.5, 0.5}));
    EXPECT_EQ(price.bounds.x, player.node("Weapon/shop_energy.png").bounds.right() + 4)
        << "centred under the name it would reach over the picture, so it starts just clear of it";
    EXPECT_EQ(price.color, (Color{232, 197, 115}));
    EXPECT_EQ(player.nodes(Buy).front().at, (Point{62 + 200, 345 + 30}));

    // The sixth card is on offer, the seventh limited: their prices move up to make room.
    EXPECT_EQ(player.node("40个元宝").at.y, 189 + 90);
    // An offer's price stands 90 above the card's foot in place of 80, so the sixth card's is at
    // 189 + 90 = 279, and this mark is another 10 higher, at 289.
    const driver::Sight discount = player.node("折");
    EXPECT_EQ(discount.at, (Point{649 + 80, 189 + 100}));
    EXPECT_EQ(discount.fontSize, 24);
    EXPECT_EQ(discount.color, Colors::Red);
    // The price's point is 120 in from the corner, at (769, 279); the date is centred at (809,
    // 259), 40 to the right and 20 down.
    const driver::Sight until = player.node("截止至12-31");
    EXPECT_EQ(std::tuple(until.at, until.anchor), std::tuple(Point{649 + 160, 189 + 70}, Point{0.5, 0.5}))
        << "40 right of the price's point, a line below it";
    EXPECT_EQ(until.fontSize, 16);
    EXPECT_EQ(player.node("100个元宝").at.y, 32 + 90);
    EXPECT_EQ(player.node("限量销售5个").fontSize, 16);
    EXPECT_EQ(player.node("Weapon/dangqianjifen.png").at, (Point{608, 512}));
    const driver::Sight panel = player.node("Common/shop_bg_3.png");
    EXPECT_EQ(std::tuple(panel.bounds.x, panel.bounds.height), std::tuple(51.f, 483.f));
    EXPECT_LE(panel.bounds.top(), player.node("Weapon/dangqianjifen.png").bounds.y)
        << "its frame passes under the caption";
    const driver::Sight points = player.node(std::to_string(g_Player.score));
    EXPECT_EQ(std::tuple(points.at, points.anchor), std::tuple(Point{658, 512}, Point{0.5, 0.5}))
        << "centred 50 right of the caption";
    EXPECT_EQ(std::tuple(points.font, points.bold, points.fontSize, points.color),
              std::tuple("Verdana"s, false, 20.f, Colors::White));
}

TEST_F(Shops, TheShopButtonIsNamedByItsChannel) {
    // The channel is set ahead of the login, so the main menu is drawn with that channel's name on
    // the button.
    java.channelId = ChannelId::PayByServer;
    logInAsVeteran();
    const Rect button = player.node("MainMenu/icon_shop_normal.png").bounds;
    EXPECT_TRUE(button.contains(player.node("商城").at));
    EXPECT_FALSE(player.sees("商店"));
    player.tap("商城");
    EXPECT_EQ(screens().currentScreen(), ScreenId::BlackShop);
}

TEST_F(Shops, TheMallKeepsItsGoodsAndItsRedeemPageUntilTheNextLogin) {
    logInAsVeteran();
    player.tap("MainMenu/icon_shop_normal.png");
    player.tap("兑换码");
    EXPECT_THAT(player.popups(), testing::IsEmpty()) << "the page lies on the mall, not in a popup slot";
    player.tap(player.find("Package/duihuan_input.png"));
    player.type("LATER");
    shot("mall_redeem_page");
    player.tap({900, 300});
    EXPECT_FALSE(player.sees("Package/duihuan_input.png"));
    player.tap("兑换码");
    EXPECT_TRUE(player.sees("LATER")) << "the same page comes back";
    player.tap({900, 300});

    // The table is changed after the mall has been opened once. Neither another tab nor a new
    // visit shows the new name, which proves that the goods are taken over once and the table is
    // not read again.
    session().shopTable.front().text3 = "新货";
    player.tap("用\n元\n宝");
    player.tap("Common/close.png");
    player.tap("MainMenu/icon_shop_normal.png");
    player.tap("用\n元\n宝");
    EXPECT_TRUE(player.sees("满血"));
    EXPECT_FALSE(player.sees("新货"));
}

TEST_F(Shops, AShortEndDateShowsWhatItHasAndAPackWithNoPictureSellsNothing) {
    logInAsVeteran();
    // By reference, so the table itself changes, and before the first visit to the mall, since
    // later changes would not be shown.
    for (ShopData_NET& goods : session().shopTable) goods.text16 = "2026-1-5";
    ShopData_NET& pack = session().shopTable.front();
    pack.value9 = GoodsType::Pack;
    pack.text7 = "7";  // no pack of that price is pictured
    player.tap("MainMenu/icon_shop_normal.png");
    player.tap("用\n元\n宝");
    EXPECT_TRUE(player.sees("折"));
    // What follows the year and its dash is shown, so "2026-1-5" gives "1-5" where a date with
    // two-digit parts gives "12-31".
    EXPECT_TRUE(player.sees("截止至1-5"));
    player.tapNear(Buy, pack.text3);
    EXPECT_TRUE(player.popups().empty());
    EXPECT_EQ(server.count<pt_ROLE_BuyItem_REQ>(), 0);
}

TEST_F(Shops, TheGuideTalksThroughTheMallAndLeadsOut) {
    logInAsVeteran();
    g_Player.guideStep = 41;
    player.tap("MainMenu/icon_shop_normal.png");
    shot("mall_guide");
    for (const char* bubble : {"商店里可以选择", "兑换功能和充值功能", "后会有期"}) player.tap(bubble);
    ASSERT_EQ(g_Player.guideStep, 45);
    const auto* mask = screens().find<ShieldingLayer>();
    ASSERT_TRUE(mask);
    // Taps whatever the mask leaves open instead of naming a button, so the hole's place is tested
    // along with the exit.
    player.tap(mask->hole().center());
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    EXPECT_GT(g_Player.guideStep, 45);
}

TEST_F(Shops, TheMallThatTheBeginnersPageSlidesInCanBeLeft) {
    logInAsVeteran();
    screens().switchFromMainMenu(ScreenId::NewGuide, "新手任务");
    player.tap("充值");
    EXPECT_EQ(player.screen(), ScreenId::BlackShop);
    player.tap("Common/close.png");
    player.tap("MainMenu/icon_vip_normal.png");
    EXPECT_EQ(player.screen(), ScreenId::Vip);
}

TEST_F(Shops, TheVipCentreGivesItsGiftIdlesSellsAndLeadsToTheMall) {
    logInAsVeteran();
    player.tap("MainMenu/icon_vip_normal.png");
    EXPECT_TRUE(player.sees("450/1000"));
    shot("vip_info");
    // Only the go-to button is drawn smaller than its picture.
    const auto buttonAt = [this](float y) {
        // The buttons share a picture and are told apart by the height of their centre; with none
        // at that height the width is 0 and the check fails.
        for (const driver::Sight& sight : player.nodes("LittleHelper/LittleHelperBtn2.png"))
            if (sight.center().y == y) return sight.size.width;
        return 0.f;
    };
    EXPECT_FLOAT_EQ(buttonAt(423 - 50), 104) << "领取";
    EXPECT_FLOAT_EQ(buttonAt(515 - 50), 104 * 0.8f) << "前往VIP2";
    EXPECT_EQ(player.node("VIP商城").at.x, 380);
    EXPECT_EQ(player.node("充值").at, (Point{892, 37})) << "68 left of and 37 above the corner";
    for (const char* answer : {"武神丹X1", "礼包已经领取"}) {
        player.tap("领取");
        player.tap(answer);
    }

    player.tap("VIP功能");
    shot("vip_compose");
    player.tap("挂机");
    shot("vip_idle");
    player.tapNear("挂机", "一键购买");
    player.tap("退出游戏后自动生效");

    player.tap("一键购买");
    shot("vip_mall");
    // Two columns 240 apart, rows 100 apart, each 220 x 90 from its top edge; the whole row buys.
    EXPECT_EQ(player.node("8个元宝").anchor, (Point{0, 0.5}));
    EXPECT_EQ(player.node("8个元宝").at, (Point{10 + 100, 509 - 30 - 30})) << "30 below the name, 30 below the top";
    EXPECT_EQ(player.node("限量销售3个").at.x, 10 + 100);
    EXPECT_EQ(player.node("限量销售3个").fontSize, 16);
    EXPECT_EQ(player.node(fmt::format("元宝数:{}", g_Player.gold)).at, (Point{480, 640 - 230}));
    const int32_t gold = g_Player.gold;
    player.tap("8个元宝");
    player.tap(Buy);
    player.tap("购买成功");
    EXPECT_TRUE(player.sees(fmt::format("元宝数:{}", gold - 8)));

    player.tap("充值");
    EXPECT_EQ(player.screen(), ScreenId::BlackShop);
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    EXPECT_TRUE(player.sees("PlayerState/top_bg.png"));
}

TEST_F(Shops, TheVipColumnAndMallKeepTheirPlacesAndTheMallGreysOnEachVisit) {
    logInAsVeteran();
    // A copy, so that giving it another id, page and name leaves the mall's own refill as it was.
    ShopData_NET blood = session().shopTable.front();
    blood.goodsId = 699;
    blood.value5 = static_cast<int32_t>(ShopPage::Vip);
    blood.text3 = "VIP满血";
    session().shopTable.push_back(blood);
    player.tap("MainMenu/icon_vip_normal.png");
    EXPECT_EQ(player.node("VIP3").at, (Point{80, 487 - 2 * 70})) << "70 apart, the first 40 below the column top";
    // The switch puts the compact status bar over the centre; the tabs stand just below its figures, and the column and
    // page just below the tabs.
    const engine::Rect bar = player.node("Common/player_state.png").bounds;
    EXPECT_TRUE(player.sees("Common/shop_bg_1.png"));
    const engine::Rect tab = player.node("LittleHelper/LittleHelperTileBtnSle.png").bounds;
    // The two checks pin the tab's top to less than one unit below the bar's foot: touching is
    // allowed, overlapping is not.
    EXPECT_LE(tab.top(), bar.y);
    EXPECT_GT(tab.top(), bar.y - 1) << "no lower than the bar needs";
    EXPECT_LE(player.node("LittleHelper/LittleHelperBtn2.png").bounds.top(), tab.y + 1) << "the first level button";
    EXPECT_LE(player.node("Package/jifen_bg.png").bounds.top(), tab.y + 1) << "the information page's first row";
    player.tap("VIP3");
    EXPECT_TRUE(player.sees("可领取VIP3礼包")) << "a level button shows its page without asking";
    // The one request came from opening the centre; the level's page is drawn without another.
    EXPECT_EQ(server.count<pt_ROLE_GetRoleVip_REQ>(), 1);

    player.tap("VIP商城");
    EXPECT_TRUE(player.sees("Weapon/shop_energy.png"));
    // Set directly, without telling the page, so it is the leaving and coming back that has to
    // redraw the card in grey. A tap on the greyed row then sends no purchase.
    g_Player.blood = g_Player.bloodMax;
    player.tap("VIP功能");
    player.tap("VIP商城");
    EXPECT_TRUE(player.sees("Weapon/shop_energy_BW.png")) << "availability is drawn again on each visit";
    player.tap("VIP满血");
    EXPECT_EQ(server.count<pt_ROLE_BuyItem_REQ>(), 0);

    player.tap("VIP功能");
    player.tap("图纸");
    EXPECT_FALSE(player.sees("LittleHelper/LittleHelperbg2.png")) << "the blueprints have the page to themselves";
}

TEST_F(Shops, IdlingAsksFirstWhenTheEnergyIsLow) {
    logInAsVeteran();
    player.tap("MainMenu/icon_vip_normal.png");
    player.tap("VIP功能");
    player.tap("挂机");
    const auto idleWith = [this](int32_t energy) {
        // Writes into the VIP data the session already holds, so the centre has to be opened
        // before this is called.
        session().vip->value6 = energy;
        player.tapNear("挂机", "一键购买");
    };
    idleWith(0);
    player.tap("剩余能量不足");
    idleWith(59);
    shot("vip_idle_question");
    // The question's text lies outside both buttons; a tap there closes the popup without going
    // on, so no request goes out.
    player.tap("剩余精力不足60,是否继续挂机?");  // beside the buttons
    EXPECT_TRUE(player.popups().empty());
    EXPECT_EQ(server.count<pt_ROLE_PreHold_REQ>(), 0);

    idleWith(59);
    player.tap("确定");
    player.tap("退出游戏后自动生效");
    // 60 goes ahead without asking, where 0 was turned down and 59 asked. The two requests counted
    // are the confirmed 59 and this one.
    idleWith(60);
    EXPECT_EQ(server.count<pt_ROLE_PreHold_REQ>(), 2);
}

TEST_F(Shops, TheVipCentreForgesInOneClickAndReturnsFromItsBlueprints) {
    logInAsVeteran();
    player.tap("MainMenu/icon_vip_normal.png");
    player.tap("VIP功能");
    player.tap("图纸");
    shot("vip_blueprints");
    // From the blueprints this leads back to the composing page, where they can be opened again;
    // the same button at the end of the test leaves the centre.
    player.tap("返回");
    player.tap("图纸");
    player.tap("霸王枪图纸 x1");
    shot("vip_compose_chosen");
    player.tapNear("一键合成", "消耗积分");
    player.tap("获得\"霸王枪\"");
    EXPECT_TRUE(player.sees("0/1"));
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Shops, AVipLevelAboveThreeOpensThePageOfThatCodeAndTheCentreCanStillBeLeft) {
    logInAsVeteran();
    struct Case {
        int32_t level;
        const char* shown;
    };
    // The level is used as a page code: 4 the composing page, 5 idling with its 100 energy, 6 the
    // mall, 7 no page at all, which the null text stands for.
    for (const Case& c : {Case{4, "图纸"}, Case{5, "剩余精力:100"}, Case{6, "8个元宝"}, Case{7, nullptr}}) {
        SCOPED_TRACE(c.level);
        server.answer<pt_ROLE_GetRoleVip_REQ>(ROLE_VipData_NET{.vipLevel = c.level, .value6 = 100});
        player.tap("MainMenu/icon_vip_normal.png");
        shot(fmt::format("vip_level_{}", c.level));
        EXPECT_FALSE(player.sees("VIP礼包"));
        if (c.shown) EXPECT_TRUE(player.sees(c.shown));
        if (!c.shown) EXPECT_FALSE(player.sees("LittleHelper/LittleHelperbg2.png")) << "no page past the mall";
        player.tap("VIP商城");
        EXPECT_TRUE(player.sees("8个元宝"));
        player.tap("返回");
        EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    }
}

TEST_F(Shops, TheVipCentreLeadsToTheGoldPageAndKeepsItsTabMarksWithoutALevel) {
    logInAsVeteran();
    player.tap("MainMenu/icon_vip_normal.png");
    player.tap("前往VIP2");
    EXPECT_TRUE(player.sees("满血"));
    player.tap("Common/close.png");
    player.tap("MainMenu/icon_vip_normal.png");
    // Leaves the centre with the mall's tab held down, which the next visit inherits.
    player.tap("VIP商城");
    player.tap("Common/close.png");

    server.answer<pt_ROLE_GetRoleVip_REQ>(ROLE_VipData_NET{});
    player.tap("MainMenu/icon_vip_normal.png");
    EXPECT_FALSE(player.sees("8个元宝"));
    player.tap("VIP商城");
    EXPECT_FALSE(player.sees("8个元宝")) << "the answer moved no tab mark, so the mall's tab is still held down";
    // Going to another tab first releases the mall's, so the next tap on it is accepted and draws
    // the page.
    player.tap("VIP信息");
    player.tap("VIP商城");
    EXPECT_TRUE(player.sees("8个元宝"));
}

TEST_F(Shops, TheMysteryShopSellsBySlotAndPagesInThrees) {
    logInAsVeteran();
    openBuilding(player, "神秘商店");
    shot("mystery_shop");
    const std::vector<driver::Sight> frames = player.nodes("Common/mysterious_things.png");
    ASSERT_EQ(frames.size(), 3u) << "the panel always holds three frames";
    EXPECT_EQ(frames[2].bounds.origin(), (Point{654, 73}));
    // The order in which nodes are listed is not relied on, so the leftmost price is found by its
    // x. Its point is (40 + 88, 148 + 96) = (128, 244).
    const std::vector<driver::Sight> prices = player.nodes("PlayerInfo/icon_4.png");
    const driver::Sight first =
        *std::ranges::min_element(prices, {}, [](const driver::Sight& sight) { return sight.at.x; });
    EXPECT_EQ(first.at, (Point{40 + 88, 148 + 96})) << "the rows stand 268 below the list's top";
    EXPECT_EQ(player.node(fmt::format("元宝数:{}", g_Player.gold)).at, (Point{100, 40}));
    const std::string weapon = findWeapon("we303")->name;
    player.tap(weapon + " x1");
    shot("mystery_shop_weapon");
    player.tap("购买");
    player.tap(weapon + "X1!!");
    // A sold-out slot stays in its place with a count of 0, and tapping it opens nothing.
    player.tap(weapon + " x0");
    EXPECT_TRUE(player.popups().empty());

    player.drag({800, 300}, {200, 300});
    player.run(0.4f);
    player.tap("金创药 x5");
    player.tap(Buy);
    player.tap("金创药X1!!");
    EXPECT_TRUE(player.sees("金创药 x4"));
    // The request carries the slot, not the goods; with three to a page, slot 4 lies on the
    // second.
    EXPECT_EQ(server.last<pt_ROLE_PShopBuy_REQ>().slotId, 4);
}

TEST_F(Shops, TheMysteryShopShowsWhatThePlayerHasNowOnEachVisit) {
    logInAsVeteran();
    openBuilding(player, "神秘商店");
    player.tap("Common/close.png");
    player.tap("MainMenu/icon_shop_normal.png");
    player.tap("用\n元\n宝");
    player.tapNear(Buy, "满血");
    player.tap("Common/close.png");
    openBuilding(player, "神秘商店");
    EXPECT_TRUE(player.sees(fmt::format("元宝数:{}", g_Player.gold))) << "gold spent in the mall is gone here too";
}

TEST_F(Shops, TheMysteryShopIsRenewedByTimeOrForGold) {
    logInAsVeteran();
    // A renewal costs 99: the first leaves 150 - 99 = 51, and the second cannot be paid from 51,
    // so the question becomes an offer to recharge.
    server.role().data.gold = 150;
    server.answer<pt_ROLE_GetPShop_REQ>(g_Player.roleId, 3, 0);
    openBuilding(player, "神秘商店");
    EXPECT_TRUE(player.sees("下次刷新时间:00:00:02"));
    // Long enough for the 3 seconds in the scripted answer to run out, at which the shop asks for
    // its goods a second time.
    player.run(3.2f);
    EXPECT_EQ(server.count<pt_ROLE_GetPShop_REQ>(), 2);

    player.tap("Common/refresh_normal.png");
    player.tap("确定");
    EXPECT_TRUE(player.sees("元宝数:51"));
    EXPECT_TRUE(player.sees("武神丹 x1"));
    player.tap("Common/refresh_normal.png");
    EXPECT_TRUE(player.sees("元宝不足，是否充值？"));
    player.tap("确定");
    EXPECT_EQ(player.screen(), ScreenId::BlackShop);
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

}  // namespace
}  // namespace bxxl
