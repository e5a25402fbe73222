/*
 * Drives the friends list and the player detail against the practice server: paging, friend
 * requests, lookup by id, adding, deleting, fighting and refreshing. The fixture logs in as the
 * veteran, whose twenty stored friends are the starting point for the counts and names expected
 * here. A test that changes stored() does so before the login, and one that counts from a later
 * moment clears the request log with forgetRequests(). After an action the tests let time run,
 * because rows are filled by answers that come later.
 */
#include "tools/server/world/friends.h"

#include "social/detail/friend_state_layer.h"
#include "social/friends/friend_list_layer.h"
#include "social/friends/friend_show_handler.h"
#include "tests/support/social_journey.h"
#include "tools/server/world.h"

namespace bxxl {
namespace {

namespace world = practice::world;
using practice::Client;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* LookUp = "Common/btn_ck_1.png";
constexpr const char* Refresh = "Common/refresh_normal.png";
constexpr const char* Accept = "Friend/buddy_accept.png";
constexpr const char* AddFriend = "Friend/f_add_btn.png";
constexpr const char* DeleteFriend = "Friend/f_del_btn.png";
constexpr Point IdField{410, 565}, OutsideThePanel{80, 320};

// Row 0 has its head at y 490 and each further row lies 100 lower, so row 3 is tapped at 190. This
// holds while the list is unscrolled.
Point headOfRow(int row) {
    return {275, 490.0 - 100 * row};
}

// Searches depth first, the node itself before its children, and gives null when nothing matches.
// Callers here dereference the result at once.
template <class T>
T* firstIn(engine::Node& node) {
    if (auto* match = dynamic_cast<T*>(&node)) return match;
    for (const auto& child : node.children()) {
        if (auto* match = firstIn<T>(*child)) return match;
    }
    return nullptr;
}

class Friends : public SocialJourney {
protected:
    world::Friends& stored() { return server.findRole(world::RoleId::Veteran)->state<world::Friends>(); }

    void openList() {
        player.tap("MainMenu/main_xiayou.png");
        letRowsFill();
    }

    void logInAndOpenList() {
        // A waiting request would lay its bar over the list and keep taps from the lookup button.
        stored().requests.clear();
        logInAsVeteran();
        openList();
    }

    void lookUp(std::string_view id) {
        player.tap(IdField);
        // Nine backspaces empty the field first; otherwise 1002 typed after 777 would be sent as
        // 7771002.
        player.type(std::string(9, '\b').append(id));
        player.tap(LookUp);
    }

    void dragToTheEnd() {
        // Five drags of 400 make 2000, the height of twenty rows of 100. The time afterwards lets
        // the rows that came into sight get their answers.
        for (int drag = 0; drag < 5; ++drag) player.drag({450, 100}, {450, 500});
        player.run(8);
    }
};

TEST_F(Friends, TwentyArriveInPagesOncePerLoginAndOnlyRowsInSightAreFetched) {
    logInAndOpenList();
    std::vector<int32_t> starts;
    for (const auto& page : server.all<pt_ROLE_FriendsGetList_REQ>()) starts.push_back(page.start);
    // Twenty friends come as pages of 8, 8 and 4.
    EXPECT_THAT(starts, ElementsAre(0, 8, 16));
    EXPECT_TRUE(player.sees("好友数:20"));
    EXPECT_TRUE(player.sees("210级 华山长老"));
    EXPECT_TRUE(player.sees("银两8820万 攻/防4200/3360"));
    EXPECT_TRUE(player.sees("Weapon/head2.png"));
    // The five rows in sight, and the one below them that the window still draws.
    EXPECT_EQ(server.count<pt_ROLE_FightGetDetail_REQ>(), 6);
    EXPECT_EQ(player.count(LitFightButton), 5);

    dragToTheEnd();
    EXPECT_TRUE(player.sees("韩十三"));
    EXPECT_FALSE(player.sees("独孤寒"));

    player.tap(OutsideThePanel);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    openList();
    // Still the three requests of the first opening: the list is kept for the rest of the login.
    EXPECT_EQ(server.count<pt_ROLE_FriendsGetList_REQ>(), 3);
    EXPECT_TRUE(player.sees("韩十三"));
}

TEST_F(Friends, ClosingTheListAfterADetailLeavesTheScreenBeneathToUse) {
    logInAsVeteran();
    openBuilding(player, "挑战");
    player.tap("Common/btn_xy_1.png");
    letRowsFill();
    player.tap(headOfRow(0));
    EXPECT_TRUE(player.sees("独孤寒 ID:2001"));
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::FriendList);
    // The detail took the challenge list off the scene; closing the friends puts it back.
    player.tap(OutsideThePanel);
    EXPECT_EQ(player.screen(), ScreenId::Challenge);
    player.tap("Common/refresh_normal.png");
}

TEST_F(Friends, TheHeaderAndTheRowsStandInTheirPlacesAndOnlyTheListsAreaKeepsThePanel) {
    logInAndOpenList();
    const auto expectAt = [this](std::string_view target, Point at) {
        const driver::Sight sight = player.node(target);
        EXPECT_NEAR(sight.at.x, at.x, 0.5) << target;
        EXPECT_NEAR(sight.at.y, at.y, 0.5) << target;
    };
    expectAt("好友数:20", {230, 566});
    expectAt("Friend/add_edit.png", {414, 563});
    EXPECT_EQ(player.node("Friend/add_edit.png").size, (Size{120, 35}));
    expectAt(LookUp, {414 + 132, 563});
    expectAt(Refresh, {670, 564});
    EXPECT_EQ(player.node("请输入好友ID").color, Colors::Black);
    // The first row hangs from the list's top at 540.
    expectAt("独孤寒", {220 + 108, 440 + 80});
    // The row's lower left corner is {220, 440}, the top at 540 less its height of 100. This line
    // stands 108 and 55 inside it, at {328, 495}.
    expectAt("210级 华山长老", {220 + 108, 440 + 55});
    const auto expectFirstAt = [this](std::string_view target, Point at) {
        const Point center = player.nodes(target).front().center();
        EXPECT_NEAR(center.x, at.x, 0.5) << target;
        EXPECT_NEAR(center.y, at.y, 0.5) << target;
    };
    expectFirstAt("Friend/friend_bg2.png", {220 + 254, 440 + 50});
    expectFirstAt(LitFightButton, {220 + 400 + 78 / 2, 440 + 20 + 54 / 2});

    player.tap({480, 620});
    EXPECT_EQ(player.screen(), ScreenId::FriendList);
    // Ten left of the rows' edge at 220 is already outside, while the header above the rows counts
    // as inside.
    player.tap({210, 300});
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Friends, AKnownFriendInAPageEndsItsRowsAndAnEmptyPageEndsThePaging) {
    server.on<pt_ROLE_FriendsGetList_REQ>([](Client& client, const auto& request) {
        std::vector<FriendListDetail_NET> page;
        // The repeated 2001 cuts its page short, so 2002 behind it is dropped. Later requests get
        // an empty page, which ends the paging after two.
        if (request.start == 0) page = {{.roleId = 2001}, {.roleId = 2001}, {.roleId = 2002}};
        client.ok(FriendListData_NET{request.start, 8, 99}, page);
    });
    logInAndOpenList();
    EXPECT_EQ(player.count("独孤寒"), 1);
    EXPECT_FALSE(player.sees("慕容雪"));
    EXPECT_EQ(server.count<pt_ROLE_FriendsGetList_REQ>(), 2);
}

TEST_F(Friends, RequestsArePutOneAtATimeAndABarLeftShowingKeepsItsOwn) {
    logInAsVeteran();
    EXPECT_FALSE(screens().isAgreeListEmpty());
    // This request joins the two already stored. Its name holds a format mark, which must reach
    // the bar unchanged and not be taken as part of a format string.
    server.push(pt_Push_FriendsAsk_RESP::id, 2023, std::string("%s沙弥"));
    openList();
    shot("friend_list");
    EXPECT_EQ(player.count(Accept), 1);
    EXPECT_TRUE(player.sees("莫问想加好友?"));
    player.tap(OutsideThePanel);
    // Coming back, the next request gets a bar of its own over the one left showing.
    openList();
    EXPECT_EQ(player.count(Accept), 2);
    EXPECT_TRUE(player.sees("唐糖想加好友?"));
    EXPECT_FALSE(player.tryTap(LookUp));

    // The two bars lie over each other and the upper one takes the tap, so 2022 is answered before
    // 2021. Its bar gives way to the next request, 2023.
    player.tap(Accept);
    EXPECT_EQ(server.last<pt_ROLE_FriendsDealApply_REQ>().applicantId, 2022);
    EXPECT_TRUE(player.sees("好友数:21"));
    EXPECT_TRUE(player.sees("%s沙弥想加好友?"));
    player.tap("Friend/buddy_refuse.png");
    EXPECT_EQ(server.last<pt_ROLE_FriendsDealApply_REQ>().applicantId, 2023);
    EXPECT_EQ(server.last<pt_ROLE_FriendsDealApply_REQ>().decision, 2);
    // No further request is left to show, so the bar from the first opening comes to light, still
    // answering for 2021.
    EXPECT_EQ(player.count(Accept), 1);
    EXPECT_TRUE(player.sees("莫问想加好友?"));

    // A refused acceptance closes the bar too, but its applicant stays out of the list.
    server.refuse<pt_ROLE_FriendsDealApply_REQ>("侠友已满");
    player.tap(Accept);
    EXPECT_EQ(server.last<pt_ROLE_FriendsDealApply_REQ>().applicantId, 2021);
    EXPECT_TRUE(player.sees("侠友已满"));
    dismiss();
    EXPECT_FALSE(player.sees(Accept));
    EXPECT_TRUE(player.tryTap(LookUp));
    dragToTheEnd();
    EXPECT_TRUE(player.sees("唐糖"));
    EXPECT_FALSE(player.sees("莫问"));
}

TEST_F(Friends, APlayerIsLookedUpByIdAndAddedFromTheDetail) {
    logInAndOpenList();
    // Opening the list fetched details as well, so the log is emptied before counting. The lookup
    // with an empty field must then send none.
    server.forgetRequests();
    player.tap(LookUp);
    EXPECT_EQ(server.count<pt_ROLE_FightGetDetail_REQ>(), 0);
    lookUp("777");
    EXPECT_TRUE(player.sees("查无此人"));
    dismiss();

    lookUp("1002");
    player.run(1);
    EXPECT_TRUE(player.sees("柳如烟"));
    // The result takes the list's place. As she is no friend, her row's fight button is lit
    // without a check.
    EXPECT_FALSE(player.sees("独孤寒"));
    EXPECT_EQ(player.count(LitFightButton), 1);
    EXPECT_EQ(server.count<pt_ROLE_FightCheck_REQ>(), 0);
    shot("friend_lookup");

    player.tap(headOfRow(0));
    EXPECT_TRUE(player.sees("柳如烟 ID:1002 性别:女"));
    player.tap(AddFriend);
    EXPECT_EQ(server.last<pt_ROLE_FriendsAdd_REQ>().targetRoleId, 1002);
    EXPECT_FALSE(player.sees(AddFriend) || player.sees(DeleteFriend));
    player.tap(CloseButton);
    player.tap(Refresh);
    EXPECT_TRUE(player.sees("好友数:21"));

    // Her row's own summary is not mistaken for the lookup's result again.
    dragToTheEnd();
    EXPECT_TRUE(player.sees("柳如烟"));
    EXPECT_TRUE(player.sees("韩十三"));
}

TEST_F(Friends, TheDetailShowsUnionAndPartnerAndDeletesAFriend) {
    logInAndOpenList();
    // Ids run from 2001 down the list, so row 3 is 2004. Her union comes by a request of its own.
    player.tap(headOfRow(3));
    EXPECT_EQ(player.screen(), ScreenId::FriendInfo);
    EXPECT_EQ(server.last<pt_Group_Get_REQ>().roleId, 2004);
    for (const char* text : {")苏小婉 ID:2004 性别:女", "162级 峨眉长老(公会贡献值:810 职位:副会长)", "赢: 486",
                             "侠侣:云中鹤", "爱情值:520", "英雄", "PlayerInfo/title_hit_BW.png"}) {
        EXPECT_TRUE(player.sees(text)) << text;
    }
    EXPECT_THAT(player.popups(), IsEmpty());
    shot("player_detail");
    const auto expectAt = [this](std::string_view target, Point at) {
        const driver::Sight sight = player.node(target);
        EXPECT_NEAR(sight.at.x, at.x, 0.5) << target;
        EXPECT_NEAR(sight.at.y, at.y, 0.5) << target;
    };
    constexpr const char* Notice = "60级以上玩家的保护费才可以产积分";
    expectAt("信息", {170, 502});
    expectAt("成就", {790, 502});
    // The seventh line; friends and fighting power stand 10 further left.
    expectAt("赢: 486", {50, 460 - 6 * 28});
    expectAt("侠友: ", {40, 460 - 5 * 28});
    expectAt("战斗力: ", {40, 460 - 4 * 28});
    expectAt("英雄", {680, 460 - 42});
    expectAt(Notice, {480, 18});
    EXPECT_EQ(player.node(Notice).color, Colors::Red);

    player.tap("Common/btn_tq_1.png");
    EXPECT_FALSE(player.sees("赢: 486"));
    EXPECT_EQ(player.count(Notice), 1u);
    shot("player_detail_fees");
    // The first close takes away the fees and leaves the detail, whose delete button is then in
    // reach. The one after the deletion returns to the list.
    player.tap(CloseButton);
    player.tap(DeleteFriend);
    EXPECT_EQ(server.last<pt_ROLE_FriendsDel_REQ>().friendId, 2004);
    player.tap(CloseButton);
    letRowsFill();
    EXPECT_TRUE(player.sees("好友数:19"));
    EXPECT_FALSE(player.sees("苏小婉"));
    EXPECT_TRUE(player.sees("清虚子"));

    // Nothing of her stays for the next player, whose title and school lie outside their tables.
    server.findRole(2001)->title.value2 = 99;
    // A school number without an entry leaves its name out: the line goes from the level straight
    // to the rank.
    server.findRole(2001)->data.faction = 77;
    player.tap(headOfRow(0));
    EXPECT_TRUE(player.sees("210级 长老("));
    EXPECT_FALSE(player.sees("侠侣:"));
    EXPECT_TRUE(player.sees(DeleteFriend));
    player.tap("Friend/tongji_btn.png");
    shot("player_detail_bounty");
    EXPECT_FALSE(player.tryTap(DeleteFriend));
}

TEST_F(Friends, ADetailThatIsRefusedOrNeverComesCanBeLeft) {
    logInAndOpenList();
    server.refuse<pt_ROLE_GetOtherRoleDetail_REQ>("对方已隐退");
    player.tap(headOfRow(0));
    EXPECT_TRUE(player.sees("对方已隐退"));
    dismiss();
    // The refusal leaves the wait to run out.
    EXPECT_FALSE(player.tryTap("Common/close.png"));
    // Until the time runs out the wait blocks the close button; after the notice the detail can be
    // left although it was never filled.
    player.waitFor("网络超时");
    dismiss();
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::FriendList);

    server.ignore<pt_ROLE_GetOtherRoleDetail_REQ>();
    player.tap(headOfRow(0));
    player.waitFor("网络超时");
    dismiss();
    player.tap(CloseButton);
    EXPECT_EQ(player.screen(), ScreenId::FriendList);
}

TEST_F(Friends, APlayerOpenedWithoutAPictureGetsNoneOfTheLastOnesOnTheWantedNotice) {
    logInAndOpenList();
    player.tap(headOfRow(0));
    EXPECT_TRUE(player.sees("独孤寒 ID:2001"));
    player.tap(CloseButton);
    player.tap(OutsideThePanel);
    // The union chat opens the detail of a member whose head it has not got without naming a picture.
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = 2006});
    // Opens the detail for the answer to the request sent above, without a head picture being
    // passed along.
    screens().groupChatToDetail();
    settle();
    EXPECT_TRUE(player.sees("清虚子 ID:2006"));
    player.tap("Friend/tongji_btn.png");
    shot("player_detail_bounty_unnamed");
    EXPECT_FALSE(player.sees("Weapon/head2.png"));
}

TEST_F(Friends, TheDetailOutlastsAGiftOrATrainingForThatPlayer) {
    logInAndOpenList();
    player.tap(headOfRow(0));
    // The reference is used again after the gift screen has come and gone, so the detail must be
    // kept alive in between and not rebuilt.
    FriendStateLayer& pane = *firstIn<FriendStateLayer>(*screens().currentLayer());
    pane.menuGiveCallBack();
    EXPECT_EQ(player.screen(), ScreenId::GiveWeapon);
    screens().GiveWeaponToScene();
    pane.menuDaiLianCallBack();
    settle();
    EXPECT_EQ(server.last<pt_ROLE_SkillGetStudyRecord_REQ>().targetRoleId, 2001);
    screens().DaiLianToScene();
    settle();
    EXPECT_TRUE(player.sees("独孤寒 ID:2001"));
    EXPECT_THAT(player.popups(), IsEmpty());
}

TEST_F(Friends, ALookedUpPlayerWhoIsNoFriendIsNotCheckedAfterAFight) {
    logInAndOpenList();
    lookUp("1002");
    player.run(1);
    server.forgetRequests();
    player.tap(LitFightButton);
    EXPECT_EQ(server.last<pt_ROLE_Fight_REQ>().targetRoleId, 1002);
    player.waitFor("战胜了");
    dismiss();
    player.run(3);
    // Friends' rows may be checked meanwhile, so the ids are compared, not the number of checks.
    for (const auto& check : server.all<pt_ROLE_FightCheck_REQ>()) EXPECT_NE(check.targetRoleId, 1002);
}

TEST_F(Friends, AFriendIsFoughtAndCheckedAgain) {
    logInAndOpenList();
    player.tapNear(LitFightButton, "洪九");
    EXPECT_EQ(server.last<pt_ROLE_Fight_REQ>().targetRoleId, 2005);
    player.waitFor("战胜了");
    dismiss();
    letRowsFill();
    // Six checks came with the opening, one for each row drawn, and the seventh is for the friend
    // just fought.
    EXPECT_EQ(server.count<pt_ROLE_FightCheck_REQ>(), 7);
    EXPECT_EQ(player.count(LitFightButton), 5);
    setStrength(19, 5);
    EXPECT_EQ(player.count(GreyFightButton), 5);
}

TEST_F(Friends, RefreshAsksTheRowsInSightAgainAndKeepsTheirHeadsMeanwhile) {
    logInAndOpenList();
    const size_t heads = player.count("Weapon/head2.png");
    ASSERT_GT(heads, 0u);
    server.forgetRequests();
    // With the answers held back the rows stay in the state between asking and filling: the
    // summary is gone, the heads must remain.
    server.ignore<pt_ROLE_FightGetDetail_REQ>();
    player.tap(Refresh);
    player.run(3);
    // The window's end row is drawn but not asked again.
    EXPECT_EQ(server.count<pt_ROLE_FightGetDetail_REQ>(), 5);
    EXPECT_EQ(server.count<pt_ROLE_FightCheck_REQ>(), 5);
    EXPECT_FALSE(player.sees("210级 华山长老"));
    EXPECT_EQ(player.count("Weapon/head2.png"), heads);
    shot("friend_list_refreshing");

    server.restore<pt_ROLE_FightGetDetail_REQ>();
    // No tap comes between, so the rows have to ask again by themselves within the 61 seconds.
    player.run(61);
    EXPECT_TRUE(player.sees("210级 华山长老"));
    EXPECT_EQ(player.count(LitFightButton), 5);
    EXPECT_EQ(player.count("Weapon/head2.png"), heads);
}

TEST_F(Friends, TheAddedFriendsRewardReachesTheBag) {
    logInAsVeteran();
    // Changed on the server alone, so the client can have 12345 from nowhere but the pushed role
    // data.
    server.role().data.silver = 12345;
    server.push(pt_ROLE_FriendsAdd_RESP::id, 21, FriendListDetail_NET{.roleId = 2024}, 1, server.role().data,
                server.role().giveItem(world::Item::Potion, 4));
    settle();
    EXPECT_EQ(g_Player.silver, 12345);
    EXPECT_EQ(session().items.at(world::Item::Potion).count, 9);
    EXPECT_EQ(session().attack->friendCount, 21);
}

TEST_F(Friends, FiveHundredAreDrawnByTenWidgets) {
    // Replaced before the login, so the client pages through the crowd from the start: 500 at 8 a
    // page take 63 requests.
    stored().ids = addCrowd(500);
    logInAndOpenList();
    player.waitUntil([] { return session().friends.size() == 500; });
    dragToTheEnd();
    EXPECT_TRUE(player.sees("路人5022"));
    EXPECT_LT(server.count<pt_ROLE_FightGetDetail_REQ>(), 30);
    // A handler's parent holds the row widgets. They are reused as the list moves, so ten serve
    // all 500.
    EXPECT_EQ(firstIn<FriendShowHandler>(*screens().currentLayer())->parent()->children().size(), 10);
}

TEST_F(Friends, ReturnLeavesEditingThenTheLookupThenTheList) {
    logInAndOpenList();
    FriendListLayer& list = *screens().find<FriendListLayer>();
    const Point resting = player.find("独孤寒");
    list.menuEditFriendCallBack();
    player.run(0.5f);
    EXPECT_TRUE(player.sees("完成"));
    EXPECT_FLOAT_EQ(player.find("独孤寒").x, resting.x + 120);
    list.menuEditFriendCallBack();

    lookUp("1002");
    // The first return goes from the lookup back to the friends, the second closes the list.
    list.menuReturnCallBack();
    EXPECT_TRUE(player.sees("好友数:20"));
    list.menuReturnCallBack();
    settle();
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

}  // namespace
}  // namespace bxxl
