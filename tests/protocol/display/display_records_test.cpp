#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/display/fight_result_data.h"
#include "protocol/display/item_data.h"
#include "protocol/display/player_data.h"
#include "protocol/display/weapon_data.h"
#include "protocol/social_records.h"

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

TEST(DisplayRecords, AFightResultTakesEachSideFromItsPlaceOnTheWire) {
    const FightResultData_NET wire{1,  2,    3,    4,  5,  -6, 7,    8,  9,  10, "", "我", 13,   14, 15,
                                   16, "5%", "6%", "", 20, "", "他", 23, 24, 25, 26, "7%", "8%", ""};
    const auto fight = FightResultData::from(wire, FightKind::Ladder);
    EXPECT_EQ(std::tie(fight.dodged, fight.won, fight.silver, fight.blood, fight.experience),
              std::tuple(false, true, -6, 7, 9));
    const auto shown = [](const FighterData& side) {
        return std::tie(side.id, side.name, side.power, side.defence, side.unionBonus);
    };
    EXPECT_EQ(shown(fight.player), std::tuple(10, "我", 13, 16, "6%"));
    EXPECT_EQ(shown(fight.opponent), std::tuple(20, "他", 23, 26, "8%"));
}

}  // namespace
}  // namespace bxxl
