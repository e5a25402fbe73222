#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/display/item_data.h"
#include "protocol/display/player_data.h"
#include "protocol/display/weapon_data.h"

namespace bxxl {
namespace {

TEST(DisplayRecords, EffectKeywordsGiveTheirCodes) {
    const std::pair<const char*, int> cases[] = {{"", 0},    {"en", 1},     {"blp", 4},        {"gift", 9},
                                                 {"el", 12}, {"tuzhi", 14}, {"gaimingka", 13}, {"EN", 13}};
    ItemData item;
    for (const auto& [keyword, code] : cases) {
        item.effectType(keyword);
        EXPECT_EQ(static_cast<int>(item.effect), code) << keyword;
    }
}

TEST(DisplayRecords, WeaponsSortByGradeThenOrderingValue) {
    std::vector<WeaponData> weapons{{.code = "plain", .ordering = 9, .grade = 1},
                                    {.code = "fine", .ordering = 1, .grade = 2},
                                    {.code = "finer", .ordering = 2, .grade = 2}};
    std::ranges::sort(weapons, WeaponOrder);
    EXPECT_EQ(weapons[0].code, "finer");
    EXPECT_EQ(weapons[1].code, "fine");
    EXPECT_FALSE(WeaponOrder(weapons[0], weapons[0]));
}

TEST(DisplayRecords, ADetailKeepsItsIdentityWhenItTakesASummary) {
    PlayerDetailData detail;
    detail.roleId = 7;
    detail.headPath = "Weapon/head1.png";
    detail.wins = 3;
    detail.setData({.roleId = 8, .name = "阿青", .level = 20, .wins = 99});
    EXPECT_EQ(detail.roleId, 7);
    EXPECT_EQ(detail.headPath, "Weapon/head1.png");
    EXPECT_EQ(detail.wins, 3);
    EXPECT_EQ(detail.name, "阿青");
    EXPECT_EQ(detail.level, 20);
}

}  // namespace
}  // namespace bxxl
