/*
 * Exercises the lists of players: the rankings with their tabs, the challenge list and the China
 * heart ranking. An answer first brings only role ids, and the list then asks for each row's
 * details tick by tick, so tests let the rows fill before they read them. What was asked, and how
 * often, is counted on the server, mostly after forgetRequests has set the counts back. The last
 * test builds its lists by hand to compare the wording of each kind of row.
 */
#include "engine/director.h"
#include "social/player_list/friend_item_list_layer.h"
#include "social/rankings/hero_list_layer.h"
#include "tests/support/social_journey.h"

namespace bxxl {
namespace {

using testing::IsEmpty;

constexpr const char* ViewButton = "Common/btn_ck_1.png";
constexpr const char* AddButton = "Common/btn_jwxy_1.png";

class Rankings : public SocialJourney {
protected:
    void openRankings() { player.tap("MainMenu/main_paihangbang.png"); }
};

TEST_F(Rankings, EachTabIsAskedOnceAndTheSelectedPlayerIsViewed) {
    logInAsVeteran();
    openRankings();
    letRowsFill();
    // The columns stand under their headings, the first row 40 below the list's top at 484.
    const std::tuple<const char*, float, const char*, float> columns[] = {
        {"名次", 150, "1", 140}, {"姓名", 263, "独孤寒", 256}, {"等级", 376, "210", 372}};
    for (const auto& [heading, headingX, cell, cellX] : columns) {
        EXPECT_NEAR(player.node(heading).at.x, headingX, 0.5) << heading;
        EXPECT_NEAR(player.node(cell).at.x, cellX, 0.5) << cell;
        EXPECT_NEAR(player.node(cell).at.y, 484 - 40, 0.5) << cell;
    }
    EXPECT_NEAR(player.node(ViewButton).at.x, 821 + 56, 0.5);
    player.tap("云中鹤");
    player.tap(ViewButton);
    EXPECT_EQ(player.screen(), ScreenId::HeroList);
    shot("hero_rankings");

    player.tap("防\n御");
    // The rankings opened on the attack tab and the tap above has asked for defence, so both
    // requests are already made and are forgotten here. That is why the counts further down expect
    // none for these two and one for the level tab.
    server.forgetRequests();
    letRowsFill();
    EXPECT_TRUE(player.sees("独孤寒"));
    EXPECT_FALSE(player.sees("阿朱砂"));
    // This row lies below the visible part and is filled only after it has been dragged into
    // sight, hence the long run before it is tapped.
    for (int drag = 0; drag < 3; ++drag) player.drag({450, 100}, {450, 460});
    player.run(10);
    player.tap("阿朱砂");
    player.tap(ViewButton);
    EXPECT_TRUE(player.sees("阿朱砂 ID:2024"));
    player.tap(CloseButton);
    EXPECT_TRUE(player.sees("排行榜"));
    EXPECT_TRUE(player.sees("阿朱砂"));

    player.tap(AddButton);
    EXPECT_EQ(g_Player.friendNum, 21);
    player.tap(AddButton);
    EXPECT_TRUE(player.sees("你们已经是侠友了"));
    dismiss();

    // The level tab is visited twice in this round but may send one request only. The round ends
    // on defence, whose rows must still be there without a new answer.
    for (const char* tab : {"等\n级", "攻\n击", "等\n级", "防\n御"}) player.tap(tab);
    EXPECT_EQ(server.count<pt_TOP_LEV_REQ>(), 1);
    EXPECT_EQ(server.count<pt_TOP_ATK_REQ>() + server.count<pt_TOP_DEF_REQ>(), 0);
    EXPECT_TRUE(player.sees("独孤寒"));
    // The love panel lies over the table, which stays.
    player.tap("爱\n情\n榜");
    EXPECT_TRUE(player.sees("周榜"));
    EXPECT_TRUE(player.sees("名次"));
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Rankings, AFriendAddedAtTheGuidesStepLaysNoMaskOverTheRankings) {
    logInAsVeteran();
    g_Player.guideStep = 106;
    openRankings();
    letRowsFill();
    player.tap("柳如烟");
    player.tap(AddButton);
    // The step moves on as the friend is added. The tap on the close button afterwards is the real
    // check, since a mask over the rankings would catch it.
    EXPECT_EQ(g_Player.guideStep, 107);
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

// Both lists show the one list of roles that either answer brings.
TEST_F(Rankings, TheHeroesAndTheChallengeListShareTheirAnswers) {
    server.answer<pt_TOP_HERO_REQ>(std::vector{2001});
    server.answer<pt_ROLE_FightGetList_REQ>(std::vector{2024});
    logInAsVeteran();
    openBuilding(player, "挑战");
    player.tap(CloseButton);
    openRankings();
    player.tap("英\n雄\n榜");
    letRowsFill();
    EXPECT_EQ(server.last<pt_TOP_HERODETAIL_REQ>().targetRoleId, 2001);

    player.tap(CloseButton);
    openBuilding(player, "挑战");
    letRowsFill();
    EXPECT_TRUE(player.sees("独孤寒"));
    EXPECT_TRUE(player.sees("阿朱砂"));
    player.tap(CloseButton);
    openRankings();
    letRowsFill();
    EXPECT_TRUE(player.sees("独孤寒"));
    EXPECT_TRUE(player.sees("阿朱砂")) << "the opponents' answer reached the heroes";

    // No part of a table row starts a fight.
    for (float x = 200; x < 780; x += 40) player.tap(Point{x, 449});
    EXPECT_EQ(server.count<pt_ROLE_Fight_REQ>(), 0);
}

// The heroes can be fought: rows dragged into sight are checked too, though a table row never shows a button.
TEST_F(Rankings, DraggedHeroesAreCheckedForAFightAndTheOtherTabsAreNot) {
    const auto crowd = addCrowd(30);
    server.answer<pt_TOP_HERO_REQ>(crowd);
    // Both tabs get the same thirty roles, so a difference in the checks can come only from the
    // kind of tab and not from its rows.
    server.answer<pt_TOP_ATK_REQ>(crowd);
    logInAsVeteran();
    openRankings();
    letRowsFill();
    for (int drag = 0; drag < 3; ++drag) player.drag({450, 100}, {450, 460});
    player.run(10);
    EXPECT_EQ(server.count<pt_ROLE_FightCheck_REQ>(), 0) << "the attack tab";

    player.tap("英\n雄\n榜");
    letRowsFill();
    EXPECT_EQ(server.count<pt_ROLE_FightCheck_REQ>(), 0) << "rows queued on insertion";
    // Only this drag separates the zero above from the count below: rows queued when they are
    // inserted are not checked, rows dragged into sight are.
    for (int drag = 0; drag < 3; ++drag) player.drag({450, 100}, {450, 460});
    player.run(10);
    EXPECT_GT(server.count<pt_ROLE_FightCheck_REQ>(), 0);
    EXPECT_EQ(player.count(LitFightButton) + player.count(GreyFightButton), 0);
}

TEST_F(Rankings, ARowWithoutItsSummaryIgnoresTheButtonsAndIsAskedForAgain) {
    server.answer<pt_TOP_ATK_REQ>(std::vector{2024});
    server.ignore<pt_ROLE_FightGetDetail_REQ>();
    logInAsVeteran();
    openRankings();
    letRowsFill();
    // Without a summary none of the three buttons may open a screen, raise a popup or send a
    // friend request.
    for (const char* button : {ViewButton, "Common/btn_sl_1.png", AddButton}) player.tap(button);
    EXPECT_EQ(player.screen(), ScreenId::HeroList);
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_EQ(server.count<pt_ROLE_FriendsAdd_REQ>(), 0);
    EXPECT_EQ(server.count<pt_ROLE_FightGetDetail_REQ>(), 1);

    server.restore<pt_ROLE_FightGetDetail_REQ>();
    // Nothing is tapped here. The list repeats the unanswered request by itself, and the row
    // appears once the answer comes.
    player.run(30);
    EXPECT_TRUE(player.sees("阿朱砂"));
}

TEST_F(Rankings, FiveHundredPlayersKeepToOneRequestOfEachKindATick) {
    const auto crowd = addCrowd(500);
    server.answer<pt_ROLE_FightGetList_REQ>(crowd);
    server.answer<pt_TOP_ATK_REQ>(crowd);
    logInAsVeteran();
    const auto counts = [this] {
        return std::array{server.count<pt_ROLE_FightGetDetail_REQ>(), server.count<pt_ROLE_FightCheck_REQ>(),
                          server.count<pt_ROLE_GetRoleHead_REQ>()};
    };
    // Compares each kind of request with the ticks that really passed, measured on the director's
    // clock. The extra one allows for a tick on the edge of the window: if a tick were a quarter
    // of a second, three seconds would permit 13. The lower bound of 9 keeps a list that asks for
    // nothing from passing.
    const auto watchTicks = [&] {
        server.forgetRequests();
        const double start = engine::director().time();
        player.run(3);
        const double ticks = (engine::director().time() - start) / FriendItemListLayer::TickSeconds;
        for (const int count : counts()) EXPECT_LE(count, ticks + 1);
        EXPECT_GE(counts()[0], 9);
    };

    openRankings();
    watchTicks();
    player.tap(CloseButton);
    openBuilding(player, "挑战");
    for (int drag = 0; drag < 8; ++drag) player.drag({300, 60}, {300, 480});
    watchTicks();
    // The drags queued every card that is left; they are still asked for one a tick.
    const double start = engine::director().time();
    server.forgetRequests();
    player.run(20);
    EXPECT_LE(counts()[0], (engine::director().time() - start) / FriendItemListLayer::TickSeconds + 1);
    // The lower bound shows that the queue left by the drags is still being worked off, and not
    // merely kept within its limit.
    EXPECT_GE(counts()[0], 60);
}

TEST_F(Rankings, TheRechargeTabAndTheChinaHeartRankingOpenDirectly) {
    logInAsVeteran();
    openRankings();
    screens().find<HeroListLayer>()->showTab(HeroListLayer::Recharge);
    letRowsFill();
    // Its rows stand 48 apart with their lines above their origins, so the first two lie above the list's top.
    EXPECT_FALSE(player.sees("210级 攻/防4200/3360"));
    EXPECT_TRUE(player.sees("级 攻/防"));
    shot("recharge_ranking");
    player.tap(CloseButton);

    screens().sceneToChinaHeartLayer();
    settle();
    EXPECT_TRUE(player.sees("中国魂榜:0"));
    EXPECT_TRUE(player.sees("5000点"));
    shot("china_heart_ranking");
    player.drag({480, 120}, {480, 570});
    EXPECT_TRUE(player.sees("阿朱砂"));
    // Let go, the list stays where the finger left it; pulled down, it stops at its top.
    const float dragged = player.find("阿朱砂").y;
    player.run(1);
    EXPECT_EQ(player.find("阿朱砂").y, dragged);
    for (int drag = 0; drag < 3; ++drag) player.drag({480, 570}, {480, 120});
    // The first line rests one row height of 30 below the list's upper inset: 620 - 20 - 30 = 570.
    EXPECT_FLOAT_EQ(player.node("5000点").at.y, 620 - 20 - 30);
    // A drag may start in the strip between the bottom bar and the list.
    player.drag({480, 54}, {480, 94});
    // The second line rests at 540 and follows the finger by its full 40, from 54 to 94, up to
    // 580. A touch that the list missed would leave it at 540.
    EXPECT_FLOAT_EQ(player.node("4200点").at.y, 620 - 20 - 2 * 30 + 40);
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Rankings, EveryKindOfRowWordsItsOwnFigures) {
    logInAsVeteran();
    Screen& stage = screens().open<Popup>(Slot::Shared);
    stage.addBackdrop("Common/bg.png");
    const auto list = stage.add<FriendItemListLayer>(Rect{160, 20, 640, 600}, ListType::UnionWarUnions);
    const std::pair<RowType, const char*> rows[] = {
        {RowType::Hero, "胜3次败4次"},         {RowType::Tournament, "积分：50"},    {RowType::MemberScore, "积分：50"},
        {RowType::Union, "等级:6 活跃度:75%"}, {RowType::PastScore, "9级 攻/防1/2"}, {RowType::Friend, "9级 武当"},
    };
    PlayerSimpleData summary{.roleId = 2001,
                             .headKey = "0",
                             .name = "天下会",
                             .level = 9,
                             .schoolText = "武当",
                             .attack = 1,
                             .defence = 2,
                             .wins = 3,
                             .losses = 4,
                             .score = 50,
                             .unionLevel = 6,
                             .activity = 75};
    // Single rows stand 48 apart, their lines up to 78 above their origins: the first three leave room.
    for (int32_t spacer = 0; spacer < 3; ++spacer) list->insertNeedList(-1 - spacer, false, RowType::Table);
    for (const auto& [type, text] : rows) {
        // Counted before and after because 积分：50 is the text of two kinds of row. For the second,
        // merely seeing it would pass on the row of the first.
        const size_t before = player.count(text);
        list->insertNeedList(++summary.listKey, false, type);
        list->setPlayerItemData(summary);
        EXPECT_EQ(player.count(text), before + 1) << text;
    }
    // A union list opens no detail, but asks for it all the same.
    const auto unions = stage.add<FriendItemListLayer>(Rect{0, 20, 960, 600}, ListType::UnionWarUnions);
    // A copy, so that the summary used again further down stays without a picture.
    PlayerSimpleData withHead = summary;
    withHead.headPath = "Weapon/head2.png";
    for (int32_t spacer = 0; spacer < 3; ++spacer) unions->insertNeedList(-1 - spacer, false, RowType::Table);
    unions->insertNeedList(withHead.listKey, false, RowType::Friend);
    unions->setPlayerItemData(withHead);
    server.forgetRequests();
    player.tap("Weapon/head2.png");
    EXPECT_EQ(server.count<pt_ROLE_GetOtherRoleDetail_REQ>(), 1);
    EXPECT_TRUE(player.sees("天下会"));
    // This list was added over the first one and covers the same area, so it has to go before the
    // edit buttons are drawn and shown.
    unions->removeFromParent();
    list->drawAllEditBtn();
    shot("player_row_kinds");
    list->removeAllEditBtn();
    EXPECT_FALSE(player.sees("Friend/f_edit.png"));

    // A later summary rewrites only the two lines.
    summary.name = "改名";
    summary.level = 10;
    // The key is still that of the row inserted last, the friend row. Its line changes from 9级 to
    // 10级, while the name written at its first filling stays.
    list->setPlayerItemData(summary);
    EXPECT_TRUE(player.sees("10级 武当"));
    EXPECT_FALSE(player.sees("改名"));
    // Key 1 belongs to the row inserted first, the hero row with its wins and losses.
    list->deleteItem(1);
    EXPECT_FALSE(player.sees("胜3次"));
}

}  // namespace
}  // namespace bxxl
