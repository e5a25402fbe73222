/*
 * Checks which skills a school may train, in what order, and how a player's record sets their cost
 * and bonuses. The tests put rows into the session's global skill table, which is reset after each
 * one.
 */
#include "character/skills/skill_catalog.h"

#include <gtest/gtest.h>

#include "net/player_session.h"

namespace bxxl {
namespace {

class SkillCatalog : public testing::Test {
protected:
    void TearDown() override { session().reset(); }
};

TEST_F(SkillCatalog, ListsPartnerSkillsFirstAndNoOtherSchool) {
    for (int32_t id = 1; const int32_t school : {2, 98, 3, 99, 98}) {
        session().skillTable.push_back({.skillId = id++, .value3 = school});
    }
    std::vector<int32_t> ids;
    for (const SkillItemData& skill : trainableSkills(2)) ids.push_back(skill.skillId);
    // Both rows of school 98 come first, the later one leading (5, 2); then the own school's 1 and
    // the 99 row 4. Skill 3 belongs to school 3 and is left out.
    EXPECT_EQ(ids, std::vector({5, 2, 1, 4}));
}

TEST_F(SkillCatalog, TheCostGrowsByTenthsAndTruncates) {
    // The increase is truncated before it is added: 7 with -3 gives 7 - 2 = 5, where truncating
    // 4.9 would give 4. The last case would overflow if ten were added to the factor first.
    const std::array<int64_t, 3> cases[] = {{1000, 5, 1500}, {7, 3, 9}, {7, -3, 5}, {0, INT64_MAX, 0}};
    for (const auto& [base, factor, cost] : cases) {
        SkillItemData skill{.baseCost = base};
        applyRecord(skill, {.amount7 = factor});
        EXPECT_EQ(skill.cost, cost);
    }
}

TEST_F(SkillCatalog, BonusesComeFromTheLastListAndAreZeroOutsideIt) {
    SkillData_NET& row = session().skillTable.emplace_back();
    row.bonuses.resize(19, 0.5f);
    row.strongAttack = {0.1f, 0.2f};
    row.ignoreAttack = {0.3f, 0.4f};
    // This one-entry list is passed over in favour of ignoreAttack, which also wins over
    // strongAttack.
    row.ignoreDefence = {0.9f};
    SkillItemData skill = trainableSkills(0).at(0);
    EXPECT_EQ(skill.secondBonusKind, SkillBonus::IgnoreAttack);

    // Layer 19 still finds the last of 19 bonuses, so that list counts from one, while layer 1
    // reads 0.4, the entry at index 1 of the second list.
    const std::tuple<int32_t, float, float> cases[] = {{1, 0.5f, 0.4f}, {19, 0.5f, 0}, {20, 0, 0}, {-1, 0, 0}};
    for (const auto& [layer, bonus, second] : cases) {
        applyRecord(skill, {.layer = layer});
        EXPECT_EQ(std::pair(skill.bonus, skill.secondBonus), std::pair(bonus, second)) << layer;
    }
}

}  // namespace
}  // namespace bxxl
