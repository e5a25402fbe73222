/*
 * Checks the caption of a war round against its state, kind and the union's standing.
 */
#include "union/war/war_timetable.h"

#include <gtest/gtest.h>

#include "protocol/union_war_records.h"

namespace bxxl {
namespace {

TEST(WarTimetable, TheCaptionFollowsTheRoundAndTheStanding) {
    const struct {
        int32_t state, roundKind, standing;
        const char* caption;
    } cases[] = {
        {3, 0, 8, "第2轮结束:"},    {3, 1, 8, "四强晋级战:"},   {3, 2, 5, "二强晋级战:"},
        {3, 2, 4, "精英晋级战:"},   {3, 3, 7, "冠亚军争夺战:"}, {3, 3, 6, "3、4名争夺战:"},
        {3, 3, 4, "5、6名争夺战:"}, {3, 3, 2, "7、8名争夺战:"}, {4, 3, 8, "中场休息:"},
    };
    // The round is 2 throughout but shows only for kind 0. In kind 2 the caption changes between
    // standings 4 and 5, and state 4 overrides the kind.
    for (const auto& [state, roundKind, standing, caption] : cases) {
        EXPECT_EQ(roundCaption({.state = state, .round = 2, .roundKind = roundKind}, standing), caption);
    }
}

}  // namespace
}  // namespace bxxl
