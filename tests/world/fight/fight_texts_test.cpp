/*
 * Checks the line of gains for several kinds of fight, down to its spaces and signs, and how large
 * sums of silver are shortened.
 */
#include "world/fight/fight_texts.h"

#include <gtest/gtest.h>

namespace bxxl {
namespace {

TEST(FightTexts, EachKindOfFightWordsItsOwnGains) {
    // Fields left out keep their defaults. A tournament names experience only when there is some.
    // Silver is shortened beyond a million either way and cut towards zero, so -12,345,678,901
    // reads -123亿.
    const std::pair<FightResultData, const char*> cases[] = {
        {{.silver = 300, .blood = -10, .experience = 5}, "血-10 银两300 经验+5"},
        {{.kind = FightKind::Tournament, .points = 7, .shakePoints = 2}, "积分：7  摇摇点：2"},
        {{.experience = 4, .kind = FightKind::Tournament, .points = 7, .shakePoints = 2}, "积分：7  摇摇点：2  经验4"},
        {{.blood = -30, .kind = FightKind::CloudAttic, .opponentBlood = 90}, "血-30 对手剩余血:90"},
        {{.kind = FightKind::UnionWar, .points = 12}, "积分+12"},
        {{.silver = 2'000'000, .kind = FightKind::Ladder, .points = -3}, "积分：-3 银两200万 "},
        {{.silver = -1'000'000}, "血0 银两-1000000 经验+0"},
        {{.silver = -1'000'001}, "血0 银两-100万 经验+0"},
        {{.silver = -12'345'678'901}, "血0 银两-123亿 经验+0"},
    };
    for (const auto& [fight, line] : cases) EXPECT_EQ(gainsLine(fight), line);
}

}  // namespace
}  // namespace bxxl
