/*
 * Tests what a blueprint can make from the materials held, what it gains and what missing
 * materials cost, and then the chance of a crystal merge. The fixture fills the session's tables
 * and holdings, and the tests alter them between expectations.
 */
#include "character/compose/blueprint.h"

#include <gtest/gtest.h>

#include "character/compose/merge_layer.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

// Five blueprints that each make one weapon from a lesser one and two crystals.
class Blueprints : public testing::Test {
protected:
    void SetUp() override {
        session().weaponTable["we1"] = {.weaponCode = "we1", .value8 = 30, .value9 = 5, .value12 = 1};
        session().weaponTable["we2"] = {.weaponCode = "we2", .value8 = 50, .value9 = 6};
        session().itemTable[8] = {.itemId = 8, .value4 = ItemType::Crystal, .value6 = 1};
        session().itemTable[3] = {.itemId = 3, .effects = {{"we1", 1}, {"8", 2}}, .products = {{"we2", 1}}};
        session().weapons["we1"].value5 = 4;
        session().items[3].count = 5;
        session().items[8].count = 7;
    }
    void TearDown() override { session().reset(); }

    // Looked up anew on each call, so every expectation sees the session as it is at that moment.
    static Blueprint blueprint() { return Blueprint::find(3).value(); }
};

TEST_F(Blueprints, TheScarcestMaterialLimitsTheCount) {
    // Four weapons at one each allow 4, seven crystals at two each allow 3, and there are five
    // blueprints: the smallest is 3. The gains are 50 - 30 and 6 - 5.
    EXPECT_EQ(blueprint().mostComposable(), 3);
    EXPECT_EQ(blueprint().attackGain, 20);
    EXPECT_EQ(blueprint().defenceGain, 1);
    EXPECT_TRUE(blueprint().isComposable());

    session().items[8].count = 1;
    EXPECT_EQ(blueprint().mostComposable(), 0);
    EXPECT_FALSE(blueprint().isComposable());
    // One crystal is too few for a single piece but is still a held record; only with the record
    // gone does the crystal count as lacking.
    EXPECT_FALSE(blueprint().lacksCrystal());
    session().items.erase(8);
    EXPECT_TRUE(blueprint().lacksCrystal());
}

TEST_F(Blueprints, BlankAndUnknownEntriesLimitNothing) {
    session().itemTable[3].effects = {{"we9", 1}, {"77", 1}};
    // Neither material is in the tables, so just the five blueprints set the limit.
    EXPECT_EQ(blueprint().mostComposable(), 5);
    EXPECT_TRUE(blueprint().isComposable());

    session().itemTable[3].effects = {{"8", 0}};
    EXPECT_EQ(blueprint().mostComposable(), 5);
    // A material needed zero times does not lower the count, yet the blueprint is not composable.
    EXPECT_FALSE(blueprint().isComposable());
}

TEST_F(Blueprints, MissingMaterialsCostPointsOnlyWhereTheScoreListsReach) {
    session().weapons.clear();
    session().items.erase(8);
    EXPECT_EQ(blueprint().materials[0].points() + blueprint().materials[1].points(), 0);

    session().vipScoreLists = {{{5, 6}, {70}}};
    EXPECT_EQ(blueprint().materials[0].points(), 70);
    // Two missing crystals at 6 points each.
    EXPECT_EQ(blueprint().materials[1].points(), 12);
}

TEST(CrystalMerge, TheChanceRisesWithTheWeaponsWorth) {
    // 26 of 53 is a little over 49 percent, and the fraction is dropped.
    EXPECT_EQ(MergeLayer::getMergeProbyLevel(2, 26), 49);
    EXPECT_EQ(MergeLayer::getMergeProbyLevel(2, 53), 100);
    EXPECT_EQ(MergeLayer::getMergeProbyLevel(7, 2260), 50);
    EXPECT_EQ(MergeLayer::getMergeProbyLevel(8, 0), 100);
}

}  // namespace
}  // namespace bxxl
