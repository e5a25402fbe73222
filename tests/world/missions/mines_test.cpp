/*
 * Checks how a random draw from 0 to 2^31 - 1 picks one of four pictures: it is scaled to a step
 * from 0 to 100, and the steps take the pictures in turn.
 */
#include "world/missions/mines.h"

#include <gtest/gtest.h>
#include <map>

namespace bxxl {
namespace {

constexpr long LastDraw = 2147483647;  // 2^31 - 1

TEST(Thief, TheDrawIsSpreadOverAHundredAndOneStepsBeforeThePicturesTakeTurns) {
    // 21262214 x 101 is just under 2^31, so it is step 0, and one more gives step 1. The last draw
    // is step 100, which is picture 1 again.
    const std::pair<long, const char*> cases[] = {
        {0, "Mission/boss_1.png"},        {5, "Mission/boss_1.png"},        {21262214, "Mission/boss_1.png"},
        {21262215, "Mission/boss_2.png"}, {63786644, "Mission/boss_4.png"}, {LastDraw, "Mission/boss_1.png"},
    };
    for (const auto& [draw, picture] : cases) EXPECT_EQ(thiefPicture(draw), picture) << draw;
}

TEST(Thief, TheFirstPictureHasOneChanceMoreInAHundredAndOne) {
    std::map<std::string, int> chances;
    // Adding 100 before dividing by 101 rounds up, so step 1 begins at 21262215.
    for (long step = 0; step <= 100; ++step) {
        // The first draw of each step.
        const long draw = (step * (LastDraw + 1) + 100) / 101;
        ++chances[thiefPicture(draw)];
    }
    EXPECT_EQ(chances, (std::map<std::string, int>{{"Mission/boss_1.png", 26},
                                                   {"Mission/boss_2.png", 25},
                                                   {"Mission/boss_3.png", 25},
                                                   {"Mission/boss_4.png", 25}}));
}

}  // namespace
}  // namespace bxxl
