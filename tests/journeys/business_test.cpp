/*
 * Plays the estates and the protection fees: buying and selling, collecting, stealing from others,
 * theft alerts, the points bag and the guide's steps. A test places the taverns in the server's
 * roles, then logs in, opens its own business screen or another player's detail, and lets time run
 * until a period or the protection ends. A period of two seconds makes the first yield come
 * quickly; after it, 30 seconds of protection must pass before another player can steal.
 * Collecting is checked on both sides, by the requests sent and by what the cards and popups show.
 */
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/business/business_rules.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "tools/server/world/roles.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr const char* Collect = "Business/zheng_normal.png";
constexpr int32_t Tavern = 501;  // 150 silver and a point every five minutes

class Businesses : public Journey {
protected:
    // Two taverns whose period ends in two seconds.
    static RoleBusinessData_NET taverns(int32_t owner) {
        // Here value4 is the number of units and value10 the seconds left in the period. Two units
        // at 150 silver each give the 300 that the tests look for.
        return {.value1 = owner, .businessId = Tavern, .kind = FeeKind, .value4 = 2, .amount8 = 1200, .value10 = 2};
    }

    // The fee has to be in the server's role before the login, because the session is filled from
    // it then.
    void openOwnFees() {
        server.findRole(practice::world::RoleId::Veteran)->businesses = {
            {Tavern, taverns(practice::world::RoleId::Veteran)}};
        logInAsVeteran();
        openBuilding(player, "生意");
        player.tap("保\n护\n费");
    }

    // Another player's taverns, the given seconds into the protection time that follows their first period.
    void openProtectedFeeOf(int32_t victim, int32_t count, int64_t collectable, int32_t secondsIn) {
        RoleBusinessData_NET fee = taverns(victim);
        fee.value4 = count;
        fee.value5 = 1;
        fee.amount6 = collectable;
        // The field counts down, so the elapsed time is taken off the five minutes: 5 seconds in
        // leaves 295, with 25 seconds of protection still to run.
        fee.value10 = 5 * 60 - secondsIn;
        server.findRole(victim)->businesses = {{Tavern, fee}};
        logInAsVeteran();
        openFeesOf(victim);
    }

    // Reaches the detail without a row to tap: the screen is switched first and the role requested
    // by hand, so any role the server knows can be shown, whether a friend or not.
    void openFeesOf(int32_t roleId) {
        screens().showFriendList();
        screens().frinedToDetail({});
        // The message id is the first member of the aggregate, so its default is copied from an
        // empty request to be able to set the two after it.
        send(pt_ROLE_GetOtherRoleDetail_REQ{pt_ROLE_GetOtherRoleDetail_REQ{}.id, g_Player.roleId, roleId});
        settle();
        player.tap("Common/btn_tq_1.png");
    }
};

TEST(ProtectionFee, APeriodAddsPointsOnlyAboveTheThreshold) {
    ProtectBusinessDate card;
    // A count equal to the threshold is not above it, so the period brings its 300 silver and no
    // points.
    card.count = card.pointsThreshold = 2;
    card.periodPoints = 5;
    card.periodYield = 300;
    card.periodMinutes = 60;
    // The card has no time left, so this call ends a period, adds the yield and starts the next
    // full hour, shown as 1:0:0 without padding.
    countDown(card);
    EXPECT_EQ(std::pair(card.collectable, card.points), std::pair(int64_t{300}, 0));
    EXPECT_EQ(surplusText(card), " +300/1:0:0");
    countDown(card);
    EXPECT_EQ(surplusText(card), " +300/59:59");
    // One second of the new period has passed, which leaves 29 of the 30 seconds of protection.
    EXPECT_EQ(protectionLeft(card), 29);
}

TEST_F(Businesses, EstatesAreBoughtAndSoldByCardAndByPopup) {
    server.findRole(practice::world::RoleId::Veteran)->businesses.clear();
    logInAsVeteran();
    openBuilding(player, "生意");
    player.tapNear("Common/maichu_normal.png", "豆腐摊");
    player.tap("你还没有这份生意");
    player.tapNear("Common/goumai_normal.png", "豆腐摊");
    EXPECT_FALSE(player.sees("275"));  // the card keeps the sell value it was built with
    shot("business_estates");

    player.tap("Business/bu001.png");
    EXPECT_TRUE(player.sees("275"));
    player.tap({590, 455});
    player.run(0.3f);
    shot("business_estate_popup");
    player.tap({590, 385});
    // One unit was bought by the card and a second by the popup's upper button, then the lower
    // button sold one, which leaves one.
    EXPECT_EQ(session().businesses.at(0).value4, 1);
    player.tap({20, 100});

    player.drag({800, 290}, {200, 290});
    player.run(0.4f);
    player.tapNear("Common/goumai_normal.png", "等级200解锁");
    // The purchases by card and by popup are the two requests; the card that is still locked sends
    // none.
    EXPECT_EQ(server.count<pt_ROLE_BuyBusiness_REQ>(), 2);
}

TEST_F(Businesses, TheftAlertsWaitAndAreAnsweredInTurn) {
    logInAsVeteran();
    // The name contains a format specifier and must come out letter for letter, so it may not be
    // used as part of a format string.
    server.push(pt_Push_IsStoleMsg_RESP::id, 2001, "甲%s");
    server.push(pt_Push_IsStoleMsg_RESP::id, 2002, "乙");
    settle();
    openBuilding(player, "生意");
    player.run(0.3f);
    EXPECT_TRUE(player.sees("甲%s在偷你的保护费"));
    EXPECT_EQ(player.node("抓住").at, (engine::Point{540, 32}));
    shot("business_alert");
    player.tap("抓住");
    player.tap("追回500银两");
    // Answering the first alert brings up the second, which had been waiting since before the
    // screen was opened.
    EXPECT_TRUE(player.sees("乙在偷你的保护费"));

    // The bar that shows stays; the next alert brings a bar of its own on the next visit.
    player.tap("Common/close.png");
    server.push(pt_Push_IsStoleMsg_RESP::id, 2003, "丙");
    settle();
    openBuilding(player, "生意");
    player.run(0.3f);
    EXPECT_EQ(player.count("Friend/buddy_bar.png"), 2u);
    player.tap("不抓");
    const auto last = server.last<pt_ROLE_CatchChief_REQ>();
    // The bar of the latest alert lies on top and is answered first, with decision 2 for letting
    // the thief go. The older bar for 2002 comes free after it.
    EXPECT_EQ(std::pair(last.thiefId, last.decision), std::pair(2003, 2));
    EXPECT_EQ(player.count("Friend/buddy_bar.png"), 1u);
    player.waitFor("你放了他一马");
    player.tap("你放了他一马");
    player.tap("不抓");
    EXPECT_EQ(server.last<pt_ROLE_CatchChief_REQ>().thiefId, 2002);
    EXPECT_FALSE(player.sees("Friend/buddy_bar.png"));
}

TEST_F(Businesses, AFeeIsCollectedWhenItsPeriodEnds) {
    openOwnFees();
    EXPECT_FALSE(player.sees(Collect));
    // The period of two seconds has ended by now.
    player.run(3);
    EXPECT_TRUE(player.sees("收300"));
    shot("business_fees");
    player.tap({150, 480});
    player.run(0.3f);
    shot("business_fee_popup");
    const int64_t silver = g_Player.silver;
    player.tap("Business/button_collect.png");
    EXPECT_EQ(g_Player.silver, silver + 300);
    EXPECT_FALSE(player.sees(Collect));
}

TEST_F(Businesses, ACardBuiltWithAnAmountWritesItInFull) {
    RoleBusinessData_NET fee = taverns(practice::world::RoleId::Veteran);
    // With an amount already waiting, the card is built with its collect button and needs no
    // period to end first. All seven digits must show, without any shortening.
    fee.amount6 = 1'234'567;
    server.findRole(practice::world::RoleId::Veteran)->businesses = {{Tavern, fee}};
    logInAsVeteran();
    openBuilding(player, "生意");
    player.tap("保\n护\n费");
    EXPECT_TRUE(player.sees("收1234567"));
    EXPECT_TRUE(player.sees(Collect));
    shot("business_fee_in_full");
}

// In its protection time another player's fee opens nothing, even with no units left.
TEST_F(Businesses, AnEmptyFeeInItsProtectionTimeOpensNothing) {
    openProtectedFeeOf(practice::world::RoleId::FirstPlayer, 0, 0, 1);
    player.tap("Business/bu501.png");
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

// A fee that is shown with an amount keeps the amount's collect button while its protection time counts down.
TEST_F(Businesses, AFeeShownInItsProtectionTimeKeepsItsCollectButton) {
    constexpr int32_t victim = practice::world::RoleId::FirstPlayer;
    // Five seconds in, the 30 seconds of protection have 25 left, so the run of 1.5 seconds stays
    // inside them and the later one of 30 goes beyond.
    openProtectedFeeOf(victim, 2, 300, 5);
    EXPECT_TRUE(player.sees("偷300"));
    EXPECT_TRUE(player.sees(Collect));
    player.run(1.5f);
    EXPECT_TRUE(player.sees("保护时间"));
    EXPECT_EQ(player.node("保护时间").fontSize, 16);
    shot("detail_fee_in_protection");
    EXPECT_TRUE(player.sees(Collect));
    player.tap("Business/bu501.png");
    EXPECT_THAT(player.popups(), testing::IsEmpty());
    player.run(30);
    EXPECT_TRUE(player.sees("偷300"));
    player.tap(Collect);
    EXPECT_EQ(server.last<pt_ROLE_GainBusiness_REQ>().ownerId, victim);
}

TEST_F(Businesses, AFeeBuildsUpBehindTheEstatesAndOutlastsItsPopup) {
    server.findRole(practice::world::RoleId::Veteran)->businesses = {
        {Tavern, taverns(practice::world::RoleId::Veteran)}};
    logInAsVeteran();
    openBuilding(player, "生意");
    player.tap("保\n护\n费");
    player.tap("地\n产");
    // The period of two seconds ends while the estates cover the fees, so the countdown may not
    // depend on the fee tab being shown.
    player.run(4);
    player.tap("保\n护\n费");
    player.tap({150, 480});
    // A tap outside the popup closes it; the card beneath must still carry the amount.
    player.tap({20, 100});
    EXPECT_TRUE(player.sees("收300"));
}

TEST_F(Businesses, AFullBagIsEnlargedForGoldOrLeadsToTheMall) {
    openOwnFees();
    player.run(3);
    const GetTotalChargeData_NET bag{.value14 = 100, .value15 = 99};
    // The bag is set on both sides: the client checks its own rows and refuses without sending,
    // while the purchase works on the server's state.
    server.role().state<GetTotalChargeData_NET>() = bag;
    session().rechargeRows.set_role_Data_NET({bag});
    // Enough gold for one enlargement, which takes the bag from 100 to 200, but not for a second.
    server.role().data.gold = 199;
    player.tap(Collect);
    EXPECT_EQ(server.count<pt_ROLE_GainBusiness_REQ>(), 0);
    shot("points_bag");
    player.tap("购买100积分");
    EXPECT_TRUE(player.sees("积分袋容量为200"));
    player.tap("购买100积分");
    shot("points_bag_short_of_gold");
    // Cancelling goes back to the bag, whose purchase button can be tapped again; the same
    // question then leads to the shop.
    player.tap("取消");
    player.tap("购买100积分");
    player.tap("充值");
    EXPECT_EQ(player.screen(), ScreenId::BlackShop);
    EXPECT_FALSE(player.sees("Business/bu501.png"));
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::Business);
}

TEST_F(Businesses, AnotherPlayersFeeCanBeStolenOnceItsProtectionIsOver) {
    constexpr int32_t victim = practice::world::RoleId::FirstPlayer;
    server.findRole(victim)->businesses = {{Tavern, taverns(victim)}};
    logInAsVeteran();
    openFeesOf(victim);
    // The first period ends after 2 seconds and protection lasts 30 more, so 4 seconds lie inside
    // it and the 34 reached below lie past its end.
    player.run(4);
    EXPECT_TRUE(player.sees("保护时间"));
    EXPECT_FALSE(player.sees(Collect));
    player.run(30);
    shot("detail_fees");
    // The display made for the protection time brings no collect button: the popup steals.
    EXPECT_TRUE(player.sees("偷300"));
    EXPECT_FALSE(player.sees(Collect));
    player.tap("Business/bu501.png");
    player.run(0.3f);
    // A change to the player's own tavern is not drawn into the other player's.
    screens().changePopupBusinessData({.businessId = Tavern, .kind = BusinessKind::ProtectionFee, .value4 = 777});
    EXPECT_FALSE(player.sees("777"));
    player.tap("Business/button_collect.png");
    EXPECT_EQ(server.last<pt_ROLE_GainBusiness_REQ>().ownerId, victim);
    EXPECT_FALSE(player.sees("偷300"));
}

TEST_F(Businesses, TheGuidesVictimsFeesAreThereOnlyDuringTheGuideAndTheGuideStealsThem) {
    practice::Role victim = *server.findRole(practice::world::RoleId::FirstPlayer);
    // The role and the owner written in its fee must change together, or the fee would still
    // belong to the player it was copied from. The call to at() throws if that player has no
    // taverns.
    victim.data.roleId = victim.businesses.at(Tavern).value1 = GuidePlayerId;
    server.addRole(victim);
    logInAsVeteran();
    openFeesOf(GuidePlayerId);
    EXPECT_TRUE(player.sees("小酒馆"));
    EXPECT_FALSE(player.sees(Collect)) << "after the guide the taverns are gone";
    EXPECT_FALSE(player.sees("偷"));

    screens().detailBack();
    // Opening the fees moves the guide on to 108, the tap on the picture opens the popup, and the
    // theft ends at 109.
    g_Player.guideStep = 107;
    openFeesOf(GuidePlayerId);
    player.tap(Point{120, 480});  // the corner of the picture that the hole of step 108 leaves open
    player.run(0.3f);
    shot("detail_fee_popup");
    player.tap("Business/button_collect.png");
    EXPECT_EQ(server.last<pt_ROLE_GainBusiness_REQ>().ownerId, GuidePlayerId);
    EXPECT_EQ(g_Player.guideStep, 109);
}

TEST_F(Businesses, TheGuideLeadsThroughAPurchaseToTheCloseButton) {
    logInAsVeteran();
    g_Player.guideStep = 102;
    screens().switchFromMainMenu(ScreenId::Business, "生意");
    player.tap("Business/bu001.png");
    player.tap({340, 565});  // the popup's window, which closes it
    EXPECT_EQ(g_Player.guideStep, 103);
    // At step 103 the guide lets the close button through but not the tabs; on the next visit the
    // tab works again.
    EXPECT_FALSE(player.tryTap("保\n护\n费"));
    screens().isYetGuide = true;
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    openBuilding(player, "生意");
    EXPECT_TRUE(player.tryTap("保\n护\n费"));
}

// From the home the business and the training room take the status bars with them, and bring them back.
TEST_F(Businesses, EnteredFromTheHomeItTakesTheBarsAlong) {
    logInAsVeteran();
    screens().sceneToHome();
    settle();
    // Each pair enters a screen and leaves it again, so the second starts from the restored home
    // just as the first did.
    for (const auto& [open, leave] : {std::pair{&LayerManage::sceneToBusiness, &LayerManage::businessToscene},
                                      std::pair{&LayerManage::sceneToSkill, &LayerManage::skillToScene}}) {
        (screens().*open)();
        settle();
        EXPECT_FALSE(screens().isAttached(ScreenId::StatusBars));
        (screens().*leave)();
        settle();
        EXPECT_EQ(player.screen(), ScreenId::Home);
        EXPECT_TRUE(screens().isAttached(ScreenId::StatusBars));
    }
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Businesses, AThiefWithAFullBagAndNoGoldIsLedFromTheDetailToTheMall) {
    logInAsVeteran();
    // Set after the login, which would otherwise overwrite the bag with the server's own.
    session().rechargeRows.set_role_Data_NET({GetTotalChargeData_NET{.value14 = 100, .value15 = 100}});
    openFeesOf(practice::world::RoleId::FirstPlayer);
    player.tap(Collect, 0);
    // One gold short of the price, so the purchase button brings up the box that offers a
    // recharge.
    g_Player.gold = 99;
    player.tap("购买100积分");
    // The box over the bag leaves the bag's own buttons working.
    player.tap("明天再偷");
    // Leaving the bag takes the box above it along, so neither may remain.
    EXPECT_THAT(player.popups(), testing::IsEmpty());
    player.tap(Collect, 0);
    player.tap("购买100积分");
    player.tap("充值");
    EXPECT_EQ(player.screen(), ScreenId::BlackShop);
    player.tap("Common/close.png");
    // The shop was entered from the detail, yet closing it leads to the main menu, where this icon
    // stands.
    player.tap("MainMenu/icon_package_normal.png");
    EXPECT_EQ(player.screen(), ScreenId::Package);
}

// Another player's fees show only that player's figures: not the player's own, nor those of whoever was shown before.
TEST_F(Businesses, AnotherPlayersFeesTakeNoOtherOwnersFigures) {
    constexpr int32_t victim = practice::world::RoleId::FirstPlayer;
    constexpr int32_t ownCount = 4321, earlierVictimsCount = 4322;
    server.findRole(victim)->businesses = {{Tavern, taverns(victim)}};
    logInAsVeteran();
    openFeesOf(victim);
    // A late answer about the player shown before. It has the same business id as the card on the
    // screen and differs by its owner, so a match by business id alone would write the wrong count
    // into the card.
    RoleBusinessData_NET earlier = taverns(practice::world::RoleId::SecondVeteran);
    earlier.value4 = earlierVictimsCount;
    server.push(pt_ROLE_GainBusiness_RESP::id, server.role().data, earlier, GetTotalChargeData_NET{});
    settle();
    EXPECT_FALSE(player.sees(std::to_string(earlierVictimsCount)));

    player.tap("Business/bu501.png");
    player.run(0.3f);
    RoleBusinessData_NET own = taverns(practice::world::RoleId::Veteran);
    own.value4 = ownCount;
    // The same question for the open popup, this time with the answer to a purchase of the
    // player's own taverns.
    server.push(pt_ROLE_BuyBusiness_RESP::id, server.role().data, server.role().attack, own);
    settle();
    EXPECT_FALSE(player.sees(std::to_string(ownCount)));
}

// The guide's window lies over the popup's collect button; when the bag refuses, the bag's own buttons must be free.
TEST_F(Businesses, AFullBagDuringTheGuidesTheftLeavesTheBagsButtonsFree) {
    practice::Role victim = *server.findRole(practice::world::RoleId::FirstPlayer);
    victim.data.roleId = victim.businesses.at(Tavern).value1 = GuidePlayerId;
    server.addRole(victim);
    logInAsVeteran();
    g_Player.guideStep = 107;
    openFeesOf(GuidePlayerId);
    // Full already, so the client refuses the theft without sending a request and opens the bag
    // while the guide is still running.
    session().rechargeRows.set_role_Data_NET({GetTotalChargeData_NET{.value14 = 100, .value15 = 100}});
    player.tap(Point{120, 480});  // the corner of the picture that the hole of step 108 leaves open
    player.run(0.3f);
    player.tap("Business/button_collect.png");
    EXPECT_EQ(server.count<pt_ROLE_GainBusiness_REQ>(), 0);
    // If the guide's window were still in place it would catch this tap, and the player could not
    // get out of the bag.
    player.tap("明天再偷");
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

}  // namespace
}  // namespace bxxl
