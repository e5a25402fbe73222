#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/display/union_data.h"
#include "tests/support/main_scene.h"
#include "tests/support/union_journey.h"
#include "tools/driver/scene_view.h"
#include "tools/server/world/roles.h"
#include "tools/server/world/unions.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using testing::ElementsAreArray;

constexpr const char* Dot = "Common/page.png";
constexpr const char* Highlight = "Common/page_h.png";

// How the screens' lists and pages behave under the finger: their page dots, their swipes, their drags and what the
// other rows do when one goes.
class Lists : public UnionJourney {
protected:
    // The lower-left corners of the pictures in view, from the left.
    static std::vector<Point> cornersOf(std::string_view picture) {
        std::vector<Point> corners;
        for (const driver::Sight& sight : driver::SceneView().matches(picture)) {
            if (sight.inView()) corners.push_back(sight.bounds.origin());
        }
        std::ranges::sort(corners, {}, &Point::x);
        return corners;
    }
    static Point highlight() { return cornersOf(Highlight).at(0); }
    // Of the text that is this whole, in view or scrolled away, and in a list rather than in the status bar.
    static std::optional<float> shownHeight(std::string_view text) {
        std::vector<driver::Sight> matches = driver::SceneView().matches(text);
        std::erase_if(matches, [&](const driver::Sight& sight) { return sight.name != text; });
        std::ranges::sort(matches, {}, [](const driver::Sight& sight) { return sight.clip.width * sight.clip.height; });
        if (matches.empty()) return std::nullopt;
        return matches.front().center().y;
    }
    static float heightOf(std::string_view text) {
        const std::optional<float> height = shownHeight(text);
        EXPECT_TRUE(height) << text;
        return height.value_or(0);
    }

    void swipe(std::initializer_list<Point> path) {
        player.drag(path);
        player.run(0.4f);
    }
};

TEST_F(Lists, EachPagedScreenHasItsOwnDotsAndHighlight) {
    struct Screen {
        std::function<void()> open;
        std::vector<Point> dots;
        Point highlight;
    };
    const std::vector<Point> kit{{456, 8}, {480, 8}, {504, 8}, {528, 8}};
    const std::vector<Screen> screens{
        {[this] { openBuilding(player, "生意"); }, {{456, 8}, {480, 8}, {503, 8}, {529, 8}}, {459, 12}},
        {[this] {
             player.tap("MainMenu/icon_shop_normal.png");
             player.tap("用\n元\n宝");
         },
         {{456, 3}, {480, 3}, {503, 3}},
         {459, 7}},
        {[this] { openBuilding(player, "练功室"); }, {{456, 5}, {480, 5}, {503, 5}, {529, 5}}, {459, 9}},
        {[this] {
             openBuilding(player, "浴池");
             player.waitFor("空位置");
         },
         kit,
         {459, 12}},
        {[this] {
             openBuilding(player, "云水阁");
             player.run(1);
         },
         kit,
         {459, 12}},
    };
    for (const Screen& screen : screens) {
        if (&screen != &screens.front()) restart();
        logInAsVeteran();
        screen.open();
        EXPECT_THAT(cornersOf(Dot), ElementsAreArray(screen.dots)) << static_cast<int>(player.screen());
        EXPECT_EQ(highlight(), screen.highlight) << static_cast<int>(player.screen());
    }
}

TEST_F(Lists, TheEstatesKeepASwipeOnceItPassesItsMarkAndReachTheFourthPage) {
    logInAsVeteran();
    openBuilding(player, "生意");
    swipe({{800, 290}, {500, 290}, {700, 290}});  // past the mark, and lifted only 100 left of the start
    EXPECT_EQ(highlight(), Point(483, 12));
    swipe({{300, 290}, {600, 290}, {320, 290}});  // lifted just right of the start: back
    EXPECT_EQ(highlight(), Point(459, 12));
    swipe({{800, 290}, {560, 290}});  // not past it
    EXPECT_EQ(highlight(), Point(459, 12));

    // The fourth page has no cards, and is there all the same; there is none after it.
    for (int swipes = 0; swipes < 4; ++swipes) swipe({{800, 290}, {200, 290}});
    EXPECT_EQ(highlight(), Point(532, 12));
    EXPECT_FALSE(player.sees("Common/goumai_normal.png"));
}

TEST_F(Lists, PagesTakeNoTouchWhileTheyGlide) {
    logInAsVeteran();
    openBuilding(player, "生意");
    player.drag({800, 290}, {200, 290});
    player.drag({800, 290}, {200, 290});  // while the first still glides
    player.run(0.4f);
    EXPECT_EQ(highlight(), Point(483, 12));
    swipe({{800, 290}, {200, 290}});
    EXPECT_EQ(highlight(), Point(506, 12));
}

TEST_F(Lists, TheMemberListFollowsTheFingerFromItsFirstMoveAndStaysWhereItIsLetGo) {
    logInAsVeteran();
    visitUnion();
    tapAndWait("成\n员");
    const std::string row = "洪九";
    const float rest = heightOf(row);

    player.drag({700, 300}, {700, 292});  // the rows go no lower than their rest
    player.run(0.4f);
    EXPECT_EQ(heightOf(row), rest);

    player.drag({700, 300}, {700, 340});  // a drag up: no spring back
    player.run(0.4f);
    EXPECT_EQ(heightOf(row), rest + 40);
    player.drag({700, 300}, {700, 292});  // a small move back, a tap, is followed too
    player.run(0.4f);
    EXPECT_EQ(heightOf(row), rest + 32);
}

TEST_F(Lists, ASideways5UnitMoveIsStillATapOnAPackageItemAnd6IsNot) {
    logInAsVeteran();
    player.tap("MainMenu/icon_package_normal.png");
    const Point item = player.find("金创药 x5");
    player.drag(item, item + Point{6, 30});
    EXPECT_TRUE(player.popups().empty());
    player.run(0.4f);  // the page takes no touch while it settles
    player.drag(item, item + Point{5, 30});
    EXPECT_FALSE(player.popups().empty());
}

TEST_F(Lists, AnExpelledMembersRowLeavesTheOthersInOrderOfRoleId) {
    constexpr int32_t LinWanzhao = 2014;
    server.findRole(LinWanzhao)->contribution = 5000;  // so that the rows arrive with hers first
    logInAsVeteran();
    visitUnion();
    tapAndWait("成\n员");
    const std::string first = server.findRole(LinWanzhao)->data.nickname;
    EXPECT_GT(heightOf(first), heightOf("洪九"));
    player.tapNear("Common/enter_btn.png", "叶知秋");
    player.tap("删除");
    ASSERT_FALSE(player.sees("叶知秋"));

    std::vector<int32_t> roleIds;
    for (const UnionMemberSimpleData_NET& member : session().unionMembers) roleIds.push_back(member.roleId);
    std::ranges::sort(roleIds);
    std::vector<float> heights;
    for (const int32_t roleId : roleIds) {
        if (const auto height = shownHeight(server.findRole(roleId)->data.nickname)) heights.push_back(*height);
    }
    ASSERT_GT(heights.size(), 3u);
    for (size_t row = 1; row < heights.size(); ++row) EXPECT_EQ(heights[row - 1] - heights[row], 100) << row;
}

TEST_F(Lists, AUnionThatLeavesTheListLeavesItsGap) {
    logInAsVeteran();
    screens().sceneToUnionListLayer();
    settle();
    std::map<std::string, float> places;
    std::map<std::string, int32_t> ids;
    for (const int32_t id : {5, 2, 3}) {
        const auto summary = practice::world::unionSummary(server, id);
        screens().unionListSetData(UnionItemSimpleData::from(summary));
        ids[summary.name] = id;
    }
    for (const auto& [name, id] : ids) places[name] = heightOf(name);
    // The top row goes, and the others stay below its gap.
    const std::string gone =
        std::ranges::max_element(places, {}, [](const auto& entry) { return entry.second; })->first;
    screens().unionListDel(ids.at(gone));
    settle();
    EXPECT_FALSE(player.sees(gone));
    places.erase(gone);
    for (const auto& [name, place] : places) EXPECT_EQ(heightOf(name), place) << name;
}

}  // namespace
}  // namespace bxxl
