/*
 * Plays through the marriage contest and the love rankings as a simulated player, comparing what
 * the screen shows with the requests the practice server received. Each test starts logged in as
 * the veteran, opens one of the two screens and taps its way on, so later steps build on the
 * popups and tabs left by earlier ones. The global player and the server's role are separate
 * copies of the same person, and a test that alters one by hand may have to alter the other.
 * Prepared server answers are set before the step that asks for them.
 */
#include "character/catalog.h"
#include "tests/support/social_journey.h"
#include "tools/server/world.h"

namespace bxxl {
namespace {

namespace world = practice::world;

constexpr const char* OpenButton = "SpouseJoust/marryempty.png";
constexpr const char* StopButton = "SpouseJoust/marrystop.png";

class Marriage : public SocialJourney {
protected:
    void SetUp() override {
        SocialJourney::SetUp();
        logInAsVeteran();
    }

    // The tab's label is written downwards, one character to a line, so the line breaks belong to
    // the text that is searched for.
    void openLoveRankings() {
        player.tap("MainMenu/main_paihangbang.png");
        player.tap("爱\n情\n榜");
    }

    // Heights grow upwards, so the greater y is the higher one; two texts on the same line are not
    // above each other.
    bool isAbove(std::string_view upper, std::string_view lower) { return player.find(upper).y > player.find(lower).y; }
};

TEST_F(Marriage, AManTakesPlacesWithAndWithoutAFight) {
    openBuilding(player, "比武招亲");
    player.run(1);
    EXPECT_EQ(player.count("空位置"), 5u);
    // The last digit is left out, so any time from 00:59:50 to 00:59:59 passes and a second spent
    // on opening the screen does no harm.
    EXPECT_TRUE(player.sees("倒计时:00:59:5"));
    shot("marriage_contest");

    player.tap("SpouseJoust/marryfight.png");
    EXPECT_TRUE(player.sees("抢亲成功"));
    dismiss();
    // Several places carry the same button picture; the name picks out the one that belongs to
    // this woman, which is place 5 in the request.
    player.tapNear("SpouseJoust/marrybtn.png", "美人:燕归来");
    EXPECT_EQ(server.last<pt_ROLE_ContestFight_REQ>().cellId, 5);
    EXPECT_TRUE(player.sees("战胜了"));
    EXPECT_FALSE(player.sees("抢亲成功"));
    dismiss();
    // One place was taken without a fight and one by winning, and both must now bear the player's
    // name.
    EXPECT_EQ(player.count("擂主:云中鹤"), 2u);

    player.tap(OpenButton, 0);
    EXPECT_TRUE(player.sees("只有女侠才能发起招亲"));
    dismiss();
    // The name itself is not the target: the point 60 above it opens the woman's details.
    player.tap(player.find("美人:白凌霜") + Point{0, 60});
    EXPECT_TRUE(player.sees("白凌霜 ID:2008"));
    player.tap(CloseButton);
    player.tap("帮助");
    EXPECT_TRUE(player.sees("心仪选定"));
    player.tap("返回");
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Marriage, AWomanOpensAContestAndStopsIt) {
    screens().sceneToSpouseJoust();
    settle();
    // A sex of 0 counts as undetermined. The client turns the player down by itself, hence no
    // request may reach the server.
    g_Player.sex = 0;
    player.tap(OpenButton, 0);
    EXPECT_TRUE(player.sees("没有鉴定性别!"));
    EXPECT_EQ(server.count<pt_ROLE_ContestEnter_REQ>(), 0);
    dismiss();

    // Both copies have to change: the client checks its own before asking, and the server's role
    // has to agree with it.
    g_Player.sex = server.role().data.value4 = 2;
    server.role().giveItem(world::Item::ContestBook, 3);
    player.tap(OpenButton, 0);
    // Opening a contest costs one book, so 3 become 2.
    EXPECT_EQ(ownedItems(world::Item::ContestBook), 2);
    player.tap(player.find("美人:云中鹤") + Point{0, 60});
    EXPECT_EQ(player.screen(), ScreenId::SpouseJoust);

    player.tap(StopButton);
    EXPECT_TRUE(player.sees(world::findWeapon(world::Weapon::Spear)->name));
    EXPECT_EQ(ownedWeapons(world::Weapon::Spear), 5);
    EXPECT_EQ(player.count("空位置"), 5u);
}

TEST_F(Marriage, ATenthPlaceLiesOnTheNextPage) {
    // Nine blank places fill the first page, and the named one with cellId 10 has to go to the
    // second. The answer must be in place before the building is opened.
    std::vector<ContestDetailData_NET> places(9);
    places.push_back({.cellId = 10, .roleId = 2022, .name = "唐糖", .text4 = "0"});
    server.answer<pt_ROLE_ContestGet_REQ>(places);
    openBuilding(player, "比武招亲");
    // Nine to a page, in three columns of three, their lower-left corners at these places.
    std::vector<Point> corners;
    for (const driver::Sight& cell : player.nodes("SpouseJoust/marrycell.png")) {
        // Cells scrolled out of view are left out, as a cell of the second page would spoil the
        // list of nine corners.
        if (cell.inView()) corners.push_back(cell.bounds.origin());
    }
    EXPECT_THAT(corners, testing::UnorderedElementsAre(Point{11, 372}, Point{321, 372}, Point{632, 372}, Point{11, 204},
                                                       Point{321, 204}, Point{632, 204}, Point{11, 34}, Point{321, 34},
                                                       Point{632, 34}));
    EXPECT_FALSE(player.sees("美人:唐糖"));
    // A drag of 600 to the left turns the page, and the second that follows lets it come to rest.
    player.drag({800, 330}, {200, 330});
    player.run(1);
    EXPECT_TRUE(player.sees("美人:唐糖"));
    EXPECT_TRUE(player.sees("擂主:无"));
}

TEST_F(Marriage, TheLoveRankingsGoByTheirOwnValuesAndOpenADetail) {
    openLoveRankings();
    player.run(1);
    EXPECT_TRUE(isAbove("沈星河", "独孤寒"));
    shot("love_ranking_week");
    // A head that arrives while the love tab is shown reaches its couple's row.
    constexpr const char* Head = "AddSchool/head_icon_hs0.png";
    session().headPaths[2001] = Head;
    screens().setPlayerHeadPath(2001, Head);
    player.run(0.1f);
    // Exactly one, so the picture has gone to the row of role 2001 and to no other.
    EXPECT_EQ(player.count(Head), 1u);
    player.tap("总榜");
    EXPECT_TRUE(isAbove("9999", "3344"));

    player.tap("永恒");
    letRowsFill();
    EXPECT_EQ(server.last<pt_TOP_WEAPON_REQ>().text, "no37973");
    EXPECT_TRUE(isAbove("独孤寒", "慕容雪"));
    EXPECT_TRUE(isAbove("慕容雪", "沈星河"));
    shot("love_ranking_eternal");
    // The head stands 40 above the line on which the name rests.
    const driver::Sight name = player.node("慕容雪");
    EXPECT_EQ(name.bounds.x, 120 + 195);
    // With 120 as the row's left edge, the name begins at 315 and the tap lands at 200, on the
    // head to its left.
    player.tap(Point{120 + 80, name.bounds.y + 40});
    EXPECT_TRUE(player.sees("慕容雪 ID:2002"));
    player.tap(CloseButton);
    EXPECT_TRUE(player.sees("420"));

    // Changing the tab asks the server again, so the refusal appears on the tap; afterwards the
    // screen must still close normally.
    server.refuse<pt_TOP_ELOVE_REQ>("榜单正在统计");
    player.tap("总榜");
    EXPECT_TRUE(player.sees("榜单正在统计"));
    dismiss();
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Marriage, ACoupleIsListedOnceAndTheLaterOfEqualsStandsHigher) {
    // The first two entries are the same couple, 2010 and 2011, seen from either side. One row may
    // remain, with 甲 on the left, and it has to stand above the third entry although all three
    // have the value 50.
    server.answer<pt_TOP_WEEKELOVE_REQ>(std::vector<ELoveTopVOData_NET>{
        {0, 2010, "甲", 2011, "乙", 0, 50}, {0, 2011, "乙", 2010, "甲", 0, 50}, {0, 2001, "丙", 2002, "丁", 0, 50}});
    openLoveRankings();
    EXPECT_EQ(player.count("甲"), 1u);
    EXPECT_LT(player.find("甲").x, player.find("乙").x);
    EXPECT_TRUE(isAbove("甲", "丙"));
}

TEST_F(Marriage, LastWeeksRewardIsCollectedOnce) {
    openLoveRankings();
    player.tap("上周奖励");
    player.tap("帮助");
    player.run(1);
    EXPECT_TRUE(player.sees("第1名，5个永恒心锁"));
    shot("love_ranking_last_week");
    player.tap("领奖");
    EXPECT_TRUE(player.sees("恭喜您获得红玫瑰X3!!"));
    dismiss();
    // The button stays; the server turns a second collection down.
    player.tap("领奖");
    EXPECT_TRUE(player.sees("上周的奖励已经领过了"));
    dismiss();

    // Leaving for another tab and coming back must not fetch last week's list again: the count
    // stays at 1, and the list still shows its values.
    player.tap("等\n级");
    player.tap("爱\n情\n榜");
    EXPECT_EQ(server.count<pt_TOP_PREWEEKELOVE_REQ>(), 1);
    player.tap("上周奖励");
    EXPECT_TRUE(player.sees("660"));
}

}  // namespace
}  // namespace bxxl
