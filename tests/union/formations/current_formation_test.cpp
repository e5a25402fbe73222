/*
 * Checks which formation counts as current, and with what proficiency, for a table whose own order
 * matters, not its ids: 7 comes before 4.
 */
#include "union/formations/current_formation.h"

#include <gtest/gtest.h>

#include "protocol/records.h"

namespace bxxl {
namespace {

TEST(CurrentFormation, IsTheFirstThatIsNotCompleteOrElseTheLast) {
    const std::vector<GroupSkillBase_NET> table{{.formationId = 7, .value8 = 100}, {.formationId = 4, .value8 = 200}};
    const auto shown = [&](std::vector<UnionSkillData_NET> records) {
        const auto formation = currentFormation(table, records);
        // The pair (0, 0) stands for no formation.
        return formation ? std::pair(formation->id, formation->proficiency) : std::pair(0, 0);
    };
    EXPECT_EQ(shown({}), std::pair(7, 0));
    EXPECT_EQ(shown({{.formationId = 7, .value5 = 99}}), std::pair(7, 99));
    // Reaching 100 of 100 completes formation 7, so the next one starts at 0.
    EXPECT_EQ(shown({{.formationId = 7, .value5 = 100}}), std::pair(4, 0));
    EXPECT_EQ(shown({{.formationId = 4, .value5 = 200}}), std::pair(4, 200));
    // A record for a formation outside the table yields none.
    EXPECT_EQ(shown({{.formationId = 9}}), std::pair(0, 0));
    EXPECT_FALSE(currentFormation({}, {}));
}

}  // namespace
}  // namespace bxxl
