/*
 * Tests how catalogue lookups join the static tables with the player's holdings, and how gains are
 * put into words. Each test starts with one weapon and one item in the session, changes those rows
 * in place and looks them up again. The session and the player record are global, so they are
 * cleared after each test.
 */
#include "character/catalog.h"

#include <gtest/gtest.h>
#include <limits>

#include "character/gains_text.h"
#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

class Catalog : public testing::Test {
protected:
    void SetUp() override {
        // The picture named here has no file, which lets a test see the fallback icon.
        session().weaponTable["we1"] = {"we1", "青锋剑", 3, 10, 1, 7, 5, 40, 20, "absent.png", 2, 4, "0"};
        session().itemTable[37] = {.itemId = 37, .name = "武神丹"};
    }
    void TearDown() override {
        session().reset();
        g_Player = {};
    }
};

TEST_F(Catalog, JoinsAWeaponWithThePlayersCounts) {
    EXPECT_FALSE(findWeapon("we2"));
    EXPECT_EQ(findWeapon("we1")->owned, 0);
    // The player's level is still 0, and the weapon becomes usable once it is 10.
    EXPECT_FALSE(findWeapon("we1")->usable);

    g_Player.level = 10;
    session().weapons["we1"] = {.weaponCode = "we1", .value5 = 6, .value6 = 2};
    const WeaponData w = *findWeapon("we1");
    EXPECT_EQ(std::vector({w.ordering, w.type, w.price, w.sellPrice, w.upkeep, w.attack, w.defence, w.place, w.grade,
                           w.owned, w.equipped}),
              std::vector({3, 1, 7, 3, 5, 40, 20, 2, 4, 6, 2}));
    EXPECT_TRUE(w.usable);
    EXPECT_EQ(w.iconPath, "Weapon/default_weapon.png");
    // A lookup by the player's record takes the count from that record, 9, and not the 6 held in
    // the session.
    EXPECT_EQ(findWeapon(RoleWeaponData_NET{.weaponCode = "we1", .value5 = 9})->owned, 9);
}

TEST_F(Catalog, TellsWhereAWeaponComesFrom) {
    const std::tuple<int, const char*, int, const char*> cases[] = {
        {99, "m12", 0, "副本武器"}, {1, "", 0, "任务获得"}, {1, "0", 0, "宝箱武器"}, {1, "0", 5, ""}};
    auto& row = session().weaponTable["we1"];
    for (const auto& [place, sourceKey, price, text] : cases) {
        // Writes the three fields that decide the source text straight into the table row. The
        // last two cases differ only in price: 0 names the chest, 5 gives no text.
        std::tie(row.value11, row.text13, row.value6) = std::tuple(place, sourceKey, price);
        EXPECT_EQ(findWeapon("we1")->sourceText, text);
    }
}

TEST_F(Catalog, FindsTheUpgradeRowOfASlotAndLevel) {
    // Both rows cover slot 1, from 0 to 9 and from 9 to 19. Level 9 fits both and must yield the
    // first, recognised by its material 4.
    session().weaponUpTable[1] = {1, 1, 0, 9, 4};
    session().weaponUpTable[2] = {2, 1, 9, 19};
    EXPECT_EQ(findWeaponUp(1, 9)->materials[0], 4);
    EXPECT_EQ(findWeaponUp(1, 10)->rowId, 2);
    EXPECT_FALSE(findWeaponUp(1, 20));
    EXPECT_FALSE(findWeaponUp(2, 0));
}

TEST_F(Catalog, AnItemsEffectFollowsItsType) {
    using enum ItemEffect;
    auto& row = session().itemTable[37];
    for (const auto& [type, effect] : {std::pair{2, None}, {12, Gift}, {8, Other}, {10, Blueprint}, {11, None}}) {
        row.value4 = type;
        EXPECT_EQ(findItem(37)->effect, effect) << type;
    }
    row.value4 = 2;
    // The same type 2 that had no effect above now gets one from its effect list.
    row.effects = {{"bl", 50}, {"en", 5}};
    EXPECT_EQ(findItem("37")->effect, Blood);
    EXPECT_FALSE(findItem("we37"));
    EXPECT_FALSE(findItem(38));
}

TEST_F(Catalog, AQualityOutsideTheFramesGetsTheNearest) {
    EXPECT_EQ(weaponFrame(-4), "Weapon/weapon_gray.png");
    EXPECT_EQ(weaponFrame(4), "Weapon/weapon_red.png");
    EXPECT_EQ(itemFrame(0), "Weapon/weapon_blue.png");
    // The largest value must land on the last frame too, so limiting the quality may not overflow.
    EXPECT_EQ(itemFrame(std::numeric_limits<int32_t>::max()), "Weapon/weapon_color.png");
    EXPECT_EQ(blueprintFrame(-1), "Weapon/weapon_green.png");
    EXPECT_EQ(blueprintFrame(4), "Weapon/weapon_purple.png");
}

TEST_F(Catalog, TheGainsTextNamesDifferencesAndSkipsUnknownGoods) {
    g_Player.score = 10;
    session().items[37].count = 2;
    // Must be made before the player's values change, because gains are measured from what was
    // held then.
    GainsText gains;
    gains.addMoney();
    // Item 38 is not in the item table, so it adds nothing to the text.
    gains.add(RoleItemData_NET{.itemId = 38, .count = 1});
    EXPECT_EQ(gains.text(), "没有收获哦");

    g_Player.score = 15;
    g_Player.silver = 150'000;
    gains.addMoney();
    gains.add(RoleWeaponData_NET{.weaponCode = "we1", .value5 = 4});
    gains.add(RoleItemData_NET{.itemId = 37, .count = 5});
    // The score went from 10 to 15, hence 5. The item record carries the new total of 5 while the
    // session holds 2, hence X3.
    EXPECT_EQ(gains.text(), "恭喜您获得积分：5,15万银两,青锋剑X4,武神丹X3!!");

    // Adding does not store the item, so every round reports X3 again. The text stays under 1024
    // bytes and still ends in a complete entry.
    for (int i = 0; i < 200; ++i) gains.add(RoleItemData_NET{.itemId = 37, .count = 5});
    EXPECT_LT(gains.text().size(), 1024U);
    EXPECT_TRUE(gains.text().ends_with("X3!!"));
}

}  // namespace
}  // namespace bxxl
