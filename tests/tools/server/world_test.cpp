/*
 * Checks the practice world's built-in data and the rules for changing a role. The data tests
 * gather the codes that the tables name and look them up, play the first steps of a newcomer and
 * count a union's members. The role tests push stocks and weapons to their limits.
 */
#include "tools/server/world.h"

#include <gtest/gtest.h>

#include "tools/server/features.h"
#include "tools/server/world/fights.h"
#include "tools/server/world/roles.h"
#include "tools/server/world/unions.h"

namespace bxxl::practice::world {
namespace {

// An item id with or without "it" in front, a weapon code, or points.
bool exists(std::string code) {
    // The order matters: what is neither points nor a weapon goes to stoi, so "it12" and "12" both
    // look up item 12. A code that does not start with a number there throws and fails the test.
    if (code == "sc") return true;
    if (code.starts_with("we")) return findWeapon(code);
    return findItem(std::stoi(code.starts_with("it") ? code.substr(2) : code));
}

// The client silently skips a row that names something unknown.
TEST(World, NamesOnlyItemsAndWeaponsThatExist) {
    std::vector<std::string> codes;
    for (const auto& item : items()) {
        // Only blueprints are searched for codes in their effects and products.
        if (item.value4 != ItemType::Blueprint) continue;
        for (const auto& entry : item.effects) codes.push_back(entry.code);
        for (const auto& entry : item.products) codes.push_back(entry.code);
    }
    for (const auto& rule : exchangeRules()) {
        for (const auto& entry : rule.needed) codes.push_back(entry.weaponCode);
        for (const auto& entry : rule.given) codes.push_back(entry.weaponCode);
    }
    for (const auto& mission : bonusMissions()) {
        codes.push_back(mission.text5);
        for (const auto& entry : mission.neededItems) codes.push_back(std::to_string(entry.id));
    }
    for (const auto& mission : dailyMissions()) codes.push_back(mission.dropItemId);
    for (const auto& upgrade : skillUpgrades()) codes.push_back(std::to_string(upgrade.value3));
    for (const auto& goods : shopGoods()) codes.push_back(goods.text10);
    for (const auto& prize : roulettePrizes()) codes.push_back(prize.text3);
    // The ready-made roles must hold nothing unknown either.
    for (const Role& role : {newcomer(1), veteran(), secondVeteran()}) {
        for (const auto& [id, item] : role.items) codes.push_back(std::to_string(id));
        for (const auto& [code, weapon] : role.weapons) codes.push_back(code);
    }

    // EXPECT rather than ASSERT, so one run names all the bad codes.
    for (const std::string& code : codes) EXPECT_TRUE(exists(code)) << code;
}

// The guide stalls unless the fight is won without a new level and the dig after it brings one.
TEST(World, LetsANewcomerFollowTheGuide) {
    Role role = newcomer(3000);
    // The last of the other players has to stay the sparring partner, as the next check demands.
    const FightResultData_NET fight = fightResult(role, otherPlayers().back());
    EXPECT_EQ(fight.value20, RoleId::SparringPartner);
    EXPECT_TRUE(fight.value5);
    // False means that no level was gained. The fight is settled on the same role that digs
    // afterwards, so changing what either one gives can shift the level-up.
    EXPECT_FALSE(settleFight(role, fight));

    const MissionData_NET& mine = missions().front();
    // The newcomer must start with enough energy for the first mission.
    EXPECT_TRUE(role.spendEnergy(mine.energyCost));
    EXPECT_TRUE(role.giveExp(mine.value5));
    EXPECT_EQ(role.data.level, 2);
    EXPECT_GT(role.data.freePoints, 0);
}

TEST(World, CountsAUnionsMembersAmongTheRoles) {
    Server server;
    addFeatures(server);
    // A copy, so it keeps the old count when the role changes below.
    const UnionDetailData_NET before = unionDetail(server, UnionId::Veterans);
    EXPECT_EQ(before.value4, RoleId::Veteran);

    // Only the role is changed, not the union. The count goes up because unionDetail() works it
    // out from the roles anew.
    server.findRole(RoleId::SecondVeteran)->attack.unionId = UnionId::Veterans;
    EXPECT_EQ(unionDetail(server, UnionId::Veterans).value7, before.value7 + 1);
}

TEST(Role, NeverHoldsLessThanNothingOrMoreThanItsMaximum) {
    Role role = veteran();
    // The veteran owns exactly five potions. Taking six fails as a whole and leaves all five, and
    // a negative amount is refused rather than added.
    EXPECT_FALSE(role.takeItem(Item::Potion, 6));
    EXPECT_FALSE(role.takeItem(Item::Potion, -1));
    EXPECT_TRUE(role.takeItem(Item::Potion, 5));
    // The item can still be asked for when none is left.
    EXPECT_EQ(role.item(Item::Potion).count, 0);
    EXPECT_FALSE(role.spendGold(role.data.gold + 1));

    // Giving too much or too little is cut to the limit, unlike taking and spending, which refuse.
    role.giveBlood(1'000'000);
    role.giveSilver(-1'000'000'000);
    EXPECT_EQ(role.data.blood, role.data.bloodMax);
    EXPECT_EQ(role.data.silver, 0);
}

TEST(Role, FightsWithOneCopyOfEachWeapon) {
    Role role = newcomer(3000);
    const int32_t unarmed = role.attack.attack;
    // Two spears are given, but the attack gains value8 once. It keeps that gain while one copy is
    // left and loses it with the last.
    EXPECT_EQ(role.giveWeapon(Weapon::Spear, 2).value6, 1);
    EXPECT_TRUE(role.takeWeapon(Weapon::Spear));
    EXPECT_EQ(role.attack.attack, unarmed + findWeapon(Weapon::Spear)->value8);
    EXPECT_TRUE(role.takeWeapon(Weapon::Spear));
    EXPECT_EQ(role.attack.attack, unarmed);
}

}  // namespace
}  // namespace bxxl::practice::world
