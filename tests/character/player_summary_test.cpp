/*
 * Checks how other players' records and ids turn into the names and pictures shown for them. The
 * school and head lookups read the global session and player, so the fixture fills the school
 * table before a test and wipes both afterwards.
 */
#include "character/player_summary.h"

#include <gtest/gtest.h>

#include "character/head_icons.h"
#include "character/player_attribute.h"
#include "character/titles.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

class OtherPlayers : public testing::Test {
protected:
    void SetUp() override { session().factionTable = {{1, "丐帮"}, {5, "武当"}}; }
    void TearDown() override {
        session().reset();
        g_Player = {};
    }
};

TEST_F(OtherPlayers, ASummaryNamesItsSchoolById) {
    RoleSimpleDetailData_NET record{7, "0", 5, "阿青", 20, "浪子", 900, 30, 40, 1};
    const PlayerSimpleData summary = playerSummary(record);
    EXPECT_EQ(summary.name, "阿青");
    EXPECT_EQ(summary.schoolText, "武当浪子");
    EXPECT_EQ(std::tie(summary.silver, summary.attack, summary.defence), std::tuple(900, 30, 40));
    // No row has id 2, so the title stands alone, although the table does have a second row.
    record.value3 = 2;
    EXPECT_EQ(playerSummary(record).schoolText, "浪子");
}

TEST_F(OtherPlayers, ADetailNamesItsSchoolByPlace) {
    // Here 2 means the second row, 武当, whatever its id. Place 1 yields the bare title even though
    // a first row exists.
    for (const auto& [school, text] : {std::pair{2, "武当浪子"}, {1, "浪子"}, {3, "浪子"}, {-1, "浪子"}}) {
        EXPECT_EQ(playerDetail({.faction = school, .titleText = "浪子"}, {}, {}, {}).schoolText, text) << school;
    }
}

TEST_F(OtherPlayers, ATitleOutsideItsTableHasNoName) {
    EXPECT_EQ(titleName(0, 0), "混混");
    EXPECT_EQ(titleName(7, 8), "阎王");
    // Levels run from 0 to 8 and kinds end at 7; one step beyond gives an empty name.
    for (const auto& [kind, level] : {std::pair{0, 9}, {0, -1}, {8, 1}, {9, 1}}) EXPECT_EQ(titleName(kind, level), "");
}

TEST_F(OtherPlayers, AFightersHeadPrefersTheFetchedPicture) {
    g_Player.roleId = 70;
    g_Player.headPath = "Weapon/own.png";
    session().headPaths[3] = "Weapon/fetched.png";
    EXPECT_EQ(fighterHead(3), "Weapon/fetched.png");
    // The number 2 picks different pictures as a fighter and as a school, so the two numberings
    // must not be mixed.
    EXPECT_EQ(fighterHead(2), "AddSchool/head_icon_sl0.png");
    EXPECT_EQ(schoolIcon(2), "AddSchool/head_icon_wd0.png");
    EXPECT_EQ(fighterHead(70), "Weapon/own.png");
    EXPECT_EQ(fighterHead(0), DefaultHead);
    EXPECT_EQ(schoolIcon(7), DefaultHead);
}

}  // namespace
}  // namespace bxxl
