#include "character/player_attribute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "character/catalog.h"
#include "character/gains_text.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/status_bars.h"

namespace bxxl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Value = StatusBars::Value;

// Keeps the values in the order they are shown and counts the head redraws; the other calls are
// ignored.
struct RecordingBars : StatusBars {
    void switchPlayerState(bool) override {}
    void setTitle(const std::string&) override {}
    void setReturnEnabled(bool) override {}
    void showValue(Value value, const std::string& text) override { shown.emplace_back(value, text); }
    void updateHead() override { ++headRedraws; }
    void noteUpdateHead() override {}
    engine::Node& playerPanel() override { return *this; }

    std::vector<std::pair<Value, std::string>> shown;
    int headRedraws = 0;
};

// Stands for the open point-allocation popup.
struct RecordingPoints : Screen {
    void onPointsChanged(int row) override { rows.push_back(row); }
    std::vector<int> rows;
};

class PlayerRecord : public testing::Test {
protected:
    void SetUp() override {
        // The layer manager owns the bars, and this pointer is valid only until the manager is
        // destroyed in the teardown.
        bars = &screens().obtain<RecordingBars>(ScreenId::StatusBars);
        session().factionTable = {{1, "丐帮"}};
        session().role = RoleData_NET{.roleId = 7, .faction = 1, .blood = 80, .titleText = "浪子"};
        // Runs last because it reads the role and the faction table set above.
        g_Player.initData();
    }
    void TearDown() override {
        LayerManage::destroyInstance();
        session().reset();
        g_Player = {};
    }

    RoleData_NET& role() { return *session().role; }

    RecordingBars* bars = nullptr;
};

TEST_F(PlayerRecord, ALoginForgetsThePreviousRoleAndChecksTheNewOnesValues) {
    EXPECT_EQ(g_Player.factionTitle, "丐帮浪子");
    g_Player.unionName = "旧公会";
    g_Player.fereName = "旧侠侣";
    g_Player.headPath = "Weapon/fetched.png";
    // The nickname is 1 + 97 + 3 = 101 bytes long, faction 9 is not in the table, and map progress
    // 12 is beyond the last map accepted.
    role() = {.nickname = "a" + std::string(97, 'b') + "侠", .faction = 9, .mapProgress = 12, .titleText = "浪子"};
    g_Player.initData();

    EXPECT_EQ(g_Player.unionName + g_Player.fereName, "");
    EXPECT_EQ(g_Player.headPath, "Weapon/fetched.png");
    // The last character takes three bytes and is dropped whole, which leaves 98 and no broken
    // UTF-8.
    EXPECT_EQ(g_Player.nickname.size(), 98U);
    EXPECT_EQ(g_Player.factionTitle, "浪子");
    EXPECT_EQ(g_Player.currentMap, 1);
    // Progress is held to 8 at most.
    EXPECT_EQ(g_Player.mapProgress, 8);
    EXPECT_THAT(bars->shown, IsEmpty());
}

TEST_F(PlayerRecord, TheGuideResumesBehindTheSavedStep) {
    // The step is not simply the saved stage plus one: 2 resumes at 3, but 100 and 101 both resume
    // at 102, so the pairs pin down the jumps.
    for (const auto& [saved, step] :
         {std::pair{1, 0}, {2, 3}, {99, 100}, {100, 102}, {101, 102}, {102, 104}, {104, 106}, {109, 111}, {116, 117}}) {
        g_Player.guideStage = saved;
        g_Player.resumeGuide();
        EXPECT_EQ(g_Player.guideStep, step) << saved;
    }
}

TEST_F(PlayerRecord, ARefreshRedrawsOnlyWhatChanged) {
    screens().isYetGuide = true;
    // A picture of "0" stands for none and must not cause a redraw of the head.
    role().headPicture = "0";
    g_Player.updateRole();
    EXPECT_THAT(bars->shown, IsEmpty());
    EXPECT_EQ(bars->headRedraws, 0);
    EXPECT_TRUE(screens().isYetGuide);

    role().bloodMax = 500;
    role().silver = 2'000'000;
    role().guideStage = 5;
    role().headPicture = "head2.png";
    g_Player.updateRole();
    // Only the maximum blood changed, but the bar shows both numbers. Two million silver is
    // shortened to 200 units of ten thousand.
    EXPECT_THAT(bars->shown, ElementsAre(Pair(Value::Blood, "80/500"), Pair(Value::Silver, "200万")));
    EXPECT_EQ(session().get_head_Path_By_id(7), "Weapon/head2.png");
    // The changed guide stage clears the flag, which the refresh without changes left alone.
    EXPECT_FALSE(screens().isYetGuide);
}

TEST_F(PlayerRecord, PointRowsFollowOnlyWhenTheUnspentPointsChange) {
    const auto& points = screens().open<RecordingPoints>(Slot::Points);
    // A changed point value alone tells the popup nothing; the rows follow once the unspent points
    // change as well.
    role().pointValue3 = 4;
    g_Player.updateRole();
    EXPECT_THAT(points.rows, IsEmpty());
    role().freePoints = 2;
    g_Player.updateRole();
    EXPECT_THAT(points.rows, ElementsAre(2, 5, 6));
}

TEST_F(PlayerRecord, MinusOneKeepsTheHeldValue) {
    g_Player.changeGlod(-1);
    g_Player.changeLvl(-1);
    // Only the current blood is kept here: 80 stays, while the maximum becomes 500. The two calls
    // above redraw nothing.
    g_Player.changeBlood(-1, 500);
    EXPECT_THAT(bars->shown, ElementsAre(Pair(Value::Blood, "80/500")));
}

TEST_F(PlayerRecord, TheOwnDetailAnswerRefreshesItUnlessItFailed) {
    const auto answer = [](int8_t result) {
        // The failed answer carries the same level 3, so only its result code keeps the record
        // unchanged. The parts must stand in the order in which the handler reads them.
        const Bytes body = toBytes(result, RoleData_NET{.level = 3}, RoleAttack_NET{.rate8 = 0.25F, .unionId = 9});
        pt_ROLE_GetRoleDetail_RESP_handler::handler(CInputStream(body), &session());
    };
    answer(-1);
    EXPECT_EQ(g_Player.level, 0);
    answer(0);
    EXPECT_EQ(g_Player.level, 3);
    // The rate of 0.25 is held as a percentage.
    EXPECT_EQ(g_Player.dodge, 25);
    EXPECT_EQ(g_Player.unionId, 9);
}

TEST_F(PlayerRecord, RewardsAreNamedBeforeTheyAreStored) {
    session().weaponTable["we1"].name = "青锋剑";
    session().weaponTable["we2"].name = "木剑";
    session().itemTable[37].name = "武神丹";
    session().items[37].count = 2;
    // Three lists, each led by its length.
    const Bytes body = toBytes(1, RoleWeaponData_NET{.weaponCode = "we1", .value5 = 4},  //
                               1, RoleWeaponData_NET{.weaponCode = "we2", .value5 = 1},  //
                               1, RoleItemData_NET{.itemId = 37, .count = 5});
    CInputStream in(body);
    GainsText gains;
    takeRewards(in, gains);
    // The item's new total is 5 and 2 were held, so the text says X3; storing first would leave no
    // difference to name. The weapon of the second list is stored but not named.
    EXPECT_EQ(gains.text(), "恭喜您获得青锋剑X4,武神丹X3!!");
    EXPECT_EQ(ownedWeapons("we2"), 1);
    EXPECT_EQ(ownedItems(37), 5);
}

}  // namespace
}  // namespace bxxl
