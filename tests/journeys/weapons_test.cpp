#include "character/catalog.h"
#include "character/player_attribute.h"
#include "character/weapons/new_weapon_layer.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr const char* Forge = "Common/duanzao_normal.png";

class WeaponJourney : public Journey {
protected:
    void SetUp() override {
        launch();
        logInAsVeteran();
    }

    void openEquipment() { player.tap("MainMenu/main_zhuangbei.png"); }

    void show(const WeaponData& weapon, WeaponPopupMode mode, int32_t target = -1, int32_t offer = 1,
              int32_t currency = 0) {
        screens().popupWeapon(weapon, mode, target, offer, currency);
        settle();
    }

    // As if another feature had given or taken some.
    void pushWeapon(const std::string& code, int32_t change) {
        practice::Role& role = server.role();
        const RoleWeaponData_NET record = role.giveWeapon(code, change);
        server.push(pt_ROLE_SellWeapon_RESP::id, role.data, role.attack, record, 0);
        settle();
    }
};

TEST_F(WeaponJourney, ForgingRaisesTheSelectedWeaponAndUsesCrystals) {
    openEquipment();
    shot("weapon-screen");
    // The material frames stand on corners of their own, the last three a unit right of the materials' slots.
    std::vector<float> frames;
    for (const auto& frame : player.nodes("Weapon/cailiao_bg.png")) frames.push_back(frame.bounds.x);
    EXPECT_THAT(frames, testing::ElementsAre(276, 401, 526, 651, 776));
    EXPECT_EQ(player.node("Weapon/cailiao_bg.png").bounds.y, 134);
    player.tap("防\n御");
    EXPECT_FALSE(player.sees("桃木剑"));
    player.tap("孔明扇 x1");
    EXPECT_TRUE(player.sees("2/40"));
    player.tap(Forge);
    EXPECT_EQ(server.last<pt_ROLE_WeaponCompose_REQ>().code, "we202");
    EXPECT_EQ(forgingLevel("we202"), 1);
    EXPECT_TRUE(player.sees("2/38"));
    EXPECT_TRUE(player.sees("96"));  // defence 40, and two levels of 28
    shot("weapon-forging");
    EXPECT_FALSE(player.tryTap(Forge));

    player.run(2.5f);
    server.refuse<pt_ROLE_WeaponCompose_REQ>("晶石不足");
    player.tap(Forge);
    shot("weapon-forge-refusal");
    player.tap("晶石不足");
    EXPECT_EQ(forgingLevel("we202"), 1);
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    // The totals are written when the screen is entered.
    openEquipment();
    EXPECT_TRUE(player.sees(std::to_string(server.role().attack.defence)));
}

// Entered from home, the weapon screen follows every weapon answer.
TEST_F(WeaponJourney, CardsFollowTheAnswersOnEveryTab) {
    screens().sceneToHome();
    settle();
    screens().sceneToWeapon();
    settle();
    ASSERT_EQ(player.screen(), ScreenId::WeaponFromHome);
    const std::string attack = std::to_string(g_Player.attack);
    const driver::Sight total = player.node(attack);
    EXPECT_EQ(total.at, (Point{195, 40}));
    EXPECT_EQ(player.node(std::to_string(g_Player.defend)).at, (Point{195 + 145, 40}));
    // Any weapon change pops both totals, even one that leaves them as they were.
    screens().changePopupWeaponData(server.role().giveWeapon("we102", 0));
    EXPECT_FLOAT_EQ(player.node(attack).size.height, 2 * total.size.height);
    player.run(0.2f);
    EXPECT_FLOAT_EQ(player.node(attack).size.height, total.size.height);

    const Point first = player.find("桃木剑 x3");
    pushWeapon("we101", -3);
    EXPECT_FALSE(player.sees("桃木剑"));
    EXPECT_EQ(player.find("霸王枪 x4"), first);

    pushWeapon("we301", 1);
    pushWeapon("we308", 1);
    player.tap("神\n兽");
    EXPECT_TRUE(player.sees("看门黄犬 x2"));
    player.tap("战斗力500解锁");
    shot("weapon-locked");
    EXPECT_FALSE(player.sees(Forge));
}

// What changed while the screen was away is on its cards when it is entered again, on every tab.
TEST_F(WeaponJourney, CardsShowWhatChangedWhileTheScreenWasAway) {
    openEquipment();
    EXPECT_TRUE(player.sees("霸王枪 x4"));
    EXPECT_TRUE(player.sees("桃木剑 x3"));
    player.tap("Common/close.png");
    pushWeapon("we102", 1);
    pushWeapon("we101", -3);
    pushWeapon("we202", 1);
    openEquipment();
    EXPECT_TRUE(player.sees("霸王枪 x5"));
    EXPECT_FALSE(player.sees("桃木剑"));
    player.tap("防\n御");
    EXPECT_TRUE(player.sees("孔明扇 x2"));
}

// A card keeps its place from visit to visit; a weapon gained meanwhile joins the end of its list.
TEST_F(WeaponJourney, AWeaponGainedBetweenVisitsComesLast) {
    openEquipment();
    player.tap("Common/close.png");
    pushWeapon("we103", 1);
    openEquipment();
    EXPECT_LT(player.find("倚天剑 x1").y, player.find("屠龙刀 x1").y) << "below the weapon of a later code";
    player.tap("Common/close.png");
    pushWeapon("we101", 1);
    openEquipment();
    EXPECT_GT(player.find("桃木剑 x4").y, player.find("霸王枪 x4").y) << "a weapon that had its card keeps its place";
}

// The forge's background comes with the cards: a tab that has none shows an empty column.
TEST_F(WeaponJourney, ATabWithoutCardsHasNoForge) {
    pushWeapon("we201", -2);
    pushWeapon("we202", -1);
    screens().sceneToHome();
    settle();
    screens().sceneToWeapon();
    settle();
    EXPECT_TRUE(player.sees("Weapon/duanzao_bg.png"));
    player.tap("防\n御");
    shot("weapon-empty-tab");
    for (const char* picture :
         {"Weapon/duanzao_bg.png", "Weapon/duanzao.png", "Weapon/jiantou.png", "Weapon/cailiao_bg.png"}) {
        EXPECT_FALSE(player.sees(picture)) << picture;
    }
    pushWeapon("we201", 1);
    EXPECT_TRUE(player.sees("粗布衣 x1"));
    EXPECT_TRUE(player.sees("Weapon/duanzao_bg.png")) << "its first card brings it";
    pushWeapon("we201", -1);
    EXPECT_TRUE(player.sees("Weapon/duanzao_bg.png")) << "and it stays when the card goes";
    player.tap("攻\n击");
    EXPECT_TRUE(player.sees("Weapon/duanzao_bg.png"));
}

// Fighting power unlocks a card, and falling again does not lock it.
TEST_F(WeaponJourney, ACardOnceUnlockedStaysSoWhenFightingPowerFalls) {
    openEquipment();
    EXPECT_TRUE(player.sees("霸王枪 x4"));
    player.tap("Common/close.png");
    g_Player.sword = 0;
    openEquipment();
    EXPECT_TRUE(player.sees("霸王枪 x4"));
    EXPECT_FALSE(player.sees("战斗力5解锁"));
}

// Four cards fit the column; the fifth of a type is dragged into view and forged like the others.
TEST_F(WeaponJourney, TheFifthWeaponOfATypeIsDraggedIntoView) {
    pushWeapon("we103", 1);
    pushWeapon("we105", 1);
    session().weaponUpTable[100] = {.value1 = 100, .value2 = 5, .value3 = 0, .value4 = 9999, .value5 = 1};
    openEquipment();
    EXPECT_FALSE(player.sees("碧玉箫 x1"));
    player.drag({168, 120}, {168, 420});
    player.run(0.5f);
    player.tap("碧玉箫 x1");
    EXPECT_EQ(player.count("碧玉箫"), 3) << "its card and both columns of the forge";
    player.tap(Forge);
    EXPECT_EQ(server.last<pt_ROLE_WeaponCompose_REQ>().code, "we105");
}

TEST_F(WeaponJourney, AWeaponWithoutAnUpgradeRowHasNoForgeButton) {
    session().weapons.at("we102").value7 = 10000;
    openEquipment();
    EXPECT_TRUE(player.sees(Forge));
    player.tap("霸王枪 x4");
    EXPECT_FALSE(player.sees(Forge));
}

TEST_F(WeaponJourney, TheGuideLeadsThroughAForging) {
    openEquipment();
    g_Player.guideStep = 37;
    screens().updateGuideOf(ScreenId::Weapon);
    screens().popupNewComerGuide();
    player.tap(ScreenCenter);
    shot("weapon-guide");
    EXPECT_FALSE(player.tryTap("神\n兽"));
    player.tap(Forge);
    player.tap("您的装备属性提升了");
    EXPECT_EQ(g_Player.guideStep, 40);
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

// Each hole lies over the control that its step asks for, or there is no mask.
TEST_F(WeaponJourney, TheGuidesHolesLieOverTheirControls) {
    const auto hole = [] {
        const auto* mask = screens().find<ShieldingLayer>();
        return mask ? std::optional<Rect>(mask->hole()) : std::nullopt;
    };
    const auto atStep = [](int32_t step) {
        g_Player.guideStep = step;
        screens().updateGuideOf(ScreenId::Weapon);
    };
    session().weapons.at("we102").value7 = 10000;
    openEquipment();
    player.tap("霸王枪 x4");
    atStep(38);
    EXPECT_FALSE(hole()) << "a weapon without a forge button";
    atStep(100);
    ASSERT_TRUE(hole());
    EXPECT_TRUE(hole()->contains(player.find("桃木剑 x3"))) << "the first card";
    atStep(101);
    ASSERT_TRUE(hole());
    player.tap(hole()->center());
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(WeaponJourney, ThePopupBuysAndSellsAndKeepsCount) {
    show(*findWeapon("we103"), WeaponPopupMode::Target, 3);
    EXPECT_TRUE(player.sees("卖出价格 4000"));
    EXPECT_TRUE(player.sees("Common/button_BW.png"));
    player.tap("购买");
    EXPECT_TRUE(player.sees("倚天剑 x1"));
    EXPECT_FALSE(player.sees("Common/button_BW.png"));
    EXPECT_FALSE(player.sees("战斗力不足"));
    player.tap("购买");
    shot("weapon-popup");
    // From the box's corners: the title 20 in, the column 25 a line, the buttons up from the bottom edge.
    const Rect box = player.node("Common/popup_bg_b.png").bounds;
    const Point topLeft{box.x, box.top()};
    EXPECT_EQ(player.node("倚天剑 x2").at, (topLeft + Point{20, -50}));
    EXPECT_EQ(player.node("解锁等级").at, (topLeft + Point{185, -100}));
    EXPECT_EQ(player.node("卖出价格").at, (topLeft + Point{185, -100 - 4 * 25}));
    EXPECT_EQ(player.node("卖出").at, (Point{box.x + 100, box.y + 100}));
    EXPECT_EQ(player.node("购买").at, (Point{box.x + 300, box.y + 100}));
    EXPECT_EQ(player.node("买3个").at, (Point{box.x + 200, box.y + 50}));
    // The skill stands 100 right of the column in a box 200 wide, which the popup's ground holds.
    const driver::Sight skill = player.node("破甲:有机会忽视对手的防守");
    EXPECT_EQ(skill.bounds.x, topLeft.x + 285);
    EXPECT_EQ(skill.bounds.width, 200);
    EXPECT_LE(skill.bounds.right(), box.right());
    // The lines beside it keep short of it.
    for (const char* line : {"解锁等级 15", "攻击 90", "防御 18"})
        EXPECT_LT(player.node(line).bounds.right(), skill.bounds.x);
    player.tap("买3个");
    EXPECT_TRUE(player.sees("倚天剑 x5"));
    EXPECT_TRUE(player.sees("战斗力不足"));
    EXPECT_FALSE(player.sees("买3个"));
    player.tap("卖出");
    pushWeapon("we101", 5);
    EXPECT_TRUE(player.sees("倚天剑 x4"));
    EXPECT_EQ(g_Player.silver, 880000 - 5 * 8000 + 4000);

    server.refuse<pt_ROLE_BuyWeapon_REQ>("卖完了");
    player.tap("购买");
    player.tap("卖完了");
    player.tap(ScreenCenter);
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

TEST_F(WeaponJourney, ThePopupOffersOnlyWhatSuitsTheWeapon) {
    show(*findWeapon("we108"), WeaponPopupMode::View);
    shot("weapon-popup-locked");
    EXPECT_TRUE(player.sees("等级500解锁"));
    EXPECT_FALSE(player.sees("Common/button_normal.png"));
    player.tap(ScreenCenter);

    show(*findWeapon("we105"), WeaponPopupMode::Obtained);
    EXPECT_TRUE(player.sees("获得武器:碧玉箫"));
    EXPECT_TRUE(player.sees("卖出价格 3000000"));
    EXPECT_FALSE(player.sees("Common/button_normal.png"));
    player.tap(ScreenCenter);

    show(*findWeapon("we106"), WeaponPopupMode::View, -1, 2);
    shot("weapon-popup-gold");
    EXPECT_TRUE(player.sees("宝箱武器,购买:10个元宝"));
    player.tap("购买");
    EXPECT_EQ(g_Player.gold, 4990);
    EXPECT_TRUE(player.sees("惊鸿刺 x1"));
}

TEST_F(WeaponJourney, AMysteryShopPriceIsPaidInItsOwnCurrency) {
    server.ignore<pt_ROLE_PShopBuy_REQ>();
    WeaponData weapon = *findWeapon("we102");
    weapon.price = 4000;
    show(weapon, WeaponPopupMode::MysteryShop, 6, 1, 1);
    EXPECT_TRUE(player.sees("购买价格:4000积分"));
    EXPECT_FALSE(player.tryTap("购买"));
    screens().closePopup();

    g_Player.silver = 0;
    show(weapon, WeaponPopupMode::MysteryShop, 6, 1, 3);
    player.tap("购买");
    EXPECT_EQ(server.last<pt_ROLE_PShopBuy_REQ>().slotId, 6);
    EXPECT_THAT(player.popups(), testing::ElementsAre(static_cast<int>(Slot::Loading)));
}

TEST_F(WeaponJourney, TheGuideHoldsThePopupOpenUntilAPurchase) {
    g_Player.guideStep = 100;
    show(*findWeapon("we102"), WeaponPopupMode::View);
    player.tap(ScreenCenter);
    player.tap("购买");
    EXPECT_EQ(g_Player.guideStep, 101);
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

TEST_F(WeaponJourney, ACityShopSellsItsWeaponBox) {
    g_Player.currentMap = server.role().data.currentMap = 2;
    screens().release(ScreenId::Weapon);
    screens().obtain<NewWeaponLayer>(ScreenId::Weapon, NewWeaponLayer::Mode::CityShop);
    openEquipment();
    shot("weapon-city-shop");
    EXPECT_TRUE(player.sees("可能开出\n霸王枪、孔明扇"));
    player.tap("Weapon/weapon_box_2.png");
    EXPECT_EQ(server.last<pt_ROLE_BuyWeaponBox_REQ>().boxId, "box2");
    shot("weapon-obtained");
    player.tap("获得\"霸王枪\"");
    // Opened from the main menu bar, the screen shows what it had until it is entered again; so does the box's gold.
    EXPECT_TRUE(player.sees("霸王枪 x4"));
    EXPECT_TRUE(player.sees("可用元宝:5000"));
    player.tap("Common/close.png");
    openEquipment();
    EXPECT_TRUE(player.sees("霸王枪 x5"));
    EXPECT_TRUE(player.sees("可用元宝:4990"));
}

}  // namespace
}  // namespace bxxl
