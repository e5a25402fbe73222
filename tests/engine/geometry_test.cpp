/*
 * Checks that rectangles intersect properly, also when they lie apart.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Geometry, RectanglesThatDoNotMeetHaveAnEmptyIntersection) {
    const Rect left{0, 0, 10, 10};
    EXPECT_EQ(left.intersection({5, 5, 10, 10}), (Rect{5, 5, 5, 5}));
    // A plain subtraction would give a width of 10 - 20 = -10 here; the result must count as empty
    // and not contain even its own corner.
    EXPECT_TRUE(left.intersection({20, 0, 10, 10}).empty());
    EXPECT_FALSE(left.intersection({20, 0, 10, 10}).contains({20, 0}));
}

}  // namespace engine
