/*
 * Checks the attack and defence a forged weapon gains for its type, slot and level, including the
 * bend in growth at level 800.
 */
#include <gtest/gtest.h>

#include "character/weapons/new_goods_up_data.h"

namespace bxxl {
namespace {

TEST(ForgedStrength, GrowsByTypeAndSlotAndTwiceAsFastFromLevel800) {
    const std::tuple<int32_t, int32_t, int64_t, WeaponStrength> cases[] = {
        {WeaponType::Attack, 1, 799, {100 + 14 * 799, 50 + 2 * 799}},
        {WeaponType::Attack, 1, 800, {100 + 11200, 50 + 1600}},
        {WeaponType::Attack, 1, 801, {100 + 28 * 801 - 11200, 50 + 4 * 401}},
        {WeaponType::Defence, 3, 1, {106, 92}},
        {WeaponType::Beast, 2, 10, {260, 210}},
    };
    for (const auto& [type, slot, level, strength] : cases) {
        EXPECT_EQ(forgedStrength({.type = type, .attack = 100, .defence = 50}, slot, level), strength) << level;
    }
    // An unknown type gives no result instead of the unforged strength.
    EXPECT_FALSE(forgedStrength({.type = 4}, 1, 1));
}

}  // namespace
}  // namespace bxxl
