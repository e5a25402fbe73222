/*
 * Plays the union screens as a user would, by taps, drags and typed text, and checks them against
 * the requests a scripted server received. The server's records are the starting state: a test
 * changes them, logs in with a chosen post or without a union, and then enters through visitUnion
 * or through the union list, which lead back to different screens. Answers can be withheld,
 * refused, replaced or pushed, so that timeouts and late data can be played as well. Heights grow
 * upwards, so a row further down has the smaller y.
 */
#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/display/player_data.h"
#include "tests/support/union_journey.h"
#include "tools/server/world.h"
#include "tools/server/world/roles.h"
#include "tools/server/world/unions.h"
#include "ui/layer_manage.h"
#include "union/formations/new_un_skill_data_simple_data.h"
#include "union/hub/tabs/m_union_dynamic_list_layer.h"
#include "union/hub/tabs/m_union_goods_list_layer.h"
#include "union/hub/tabs/m_union_member_list_layer.h"
#include "union/hub/tabs/m_union_mission_list_layer.h"
#include "union/hub/tabs/m_union_study_skill_list_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/members/union_member_list_layer.h"
#include "union/news/union_message_data.h"

namespace bxxl {
namespace {

namespace world = practice::world;
using testing::ElementsAre;

constexpr int32_t OwnUnion = world::UnionId::Veterans;
// These have to agree with the ids in the server's seeded world, which the tests also use as bare
// numbers: 2007 is 叶知秋 and 2020 is 韩十三.
constexpr int32_t HongJiu = 2005, RuanHongxiu = 2019;
// The same picture stands on many rows, so it is tapped with tapNear and the name on the row that
// is meant.
constexpr char Action[] = "Common/enter_btn.png";
constexpr char Close[] = "Common/close.png";
// Not only the chooser's rows carry this picture: the panel for founding a union confirms with it
// too.
constexpr char Apply[] = "Common/shenqing_normal.png";
constexpr char Leave[] = "Common/tuichugonghui_normal.png";
constexpr char Manage[] = "Common/guanli_normal.png";
// The line break belongs to the caption. The text without it, "成员", is a different control, the
// button on the overview page.
constexpr char MembersTab[] = "成\n员";

class UnionHub : public UnionJourney {
protected:
    // Valid only while the hub exists. The instance is null after exitToLogin, so a test that has
    // logged out must ask the screens itself.
    unionControlLayer& hub() { return *screens().getUnionControlInstance(); }
    // Refers to the server's own record, not to the client's copy. A change made here reaches the
    // screen only with data that the server sends afterwards, which is why tests make it before
    // they log in.
    UnionDetailData_NET& ownUnion() { return world::unions(server).at(OwnUnion); }

    // Takes two taps: the first opens the menu of the row with this name, the second picks the
    // entry. An entry that asks for confirmation leaves its dialog open for the caller to answer.
    void act(std::string_view name, std::string_view action) {
        player.tapNear(Action, name);
        player.tap(action);
    }
    // Pulls the page up by 420, which brings its lower sections into reach. The half second lets
    // the movement end before positions are read.
    void scrollWorkArea() {
        player.drag({700, 60}, {700, 480});
        player.run(0.5f);
    }
    // Into the field on the line of this button.
    void typeBeside(std::string_view button, std::string_view text) {
        // The field is found by the height of its button, so this works wherever the page has been
        // scrolled to. Twelve backspaces clear what stood there; a longer old text would keep its
        // beginning.
        player.tap({500, player.find(button).y});
        player.type(std::string(12, '\b') + std::string(text));
    }
    // Goes to the list directly instead of through the main menu. A hub opened from here returns
    // to the list when it is closed.
    void openUnionList() {
        screens().sceneToUnionListLayer();
        settle();
    }
};

TEST_F(UnionHub, TheChooserFetchesEveryPageAndLetsThePlayerApplyAndFound) {
    // Forty more unions, numbered above the seeded ones, stretch the list over three pages.
    // Requests starting at 0, 20 and 40 show that each page begins 20 after the one before.
    for (int32_t id = 6; id <= 45; ++id) world::unions(server)[id] = world::newUnion(id, fmt::format("分舵{}", id));
    logInWithoutUnion();
    visitUnion();
    std::vector<int32_t> starts;
    for (const auto& request : server.all<pt_Group_GetAll_REQ>()) starts.push_back(request.start);
    EXPECT_THAT(starts, ElementsAre(0, 20, 40));
    EXPECT_TRUE(player.sees("攻防加成:5.0%"));
    shot("union_chooser");

    player.tapNear(Apply, "天剑山庄");
    EXPECT_EQ(server.last<pt_Group_AddApplys_REQ>().unionId, 2);
    expectPrompt("申请成功");
    // The row stays on the chooser after the first application, so a second tap is possible and
    // has to bring the other prompt.
    player.tapNear(Apply, "天剑山庄");
    expectPrompt("你已经申请过该公会");

    player.tap("Union/create_normal.png");
    player.tap(Apply);
    expectPrompt("名称不能为空");
    // An empty name is turned down on the client's side, before anything is sent.
    EXPECT_EQ(server.count<pt_Group_Create_REQ>(), 0);
    player.tap("Common/guanbi_normal.png");
    player.tap("Union/create_normal.png");
    player.type("百花谷");
    shot("union_creator");
    player.tap(Apply);
    expectPrompt("公会名称已存在");
    // The refused name is still in the field. Tapping it and typing one more character makes 百花谷外,
    // which is the name looked for below.
    player.tap({480, 400});
    player.type("外");
    player.tap(Apply);

    EXPECT_EQ(player.screen(), ScreenId::UnionHub);
    EXPECT_EQ(g_Player.gold, 4800);
    EXPECT_TRUE(player.sees("百花谷外"));
    EXPECT_TRUE(player.sees("帮主:云中鹤"));
    // The chooser has to be gone once the player has a union, and its apply buttons with it.
    EXPECT_FALSE(player.sees(Apply));
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(UnionHub, TheChoosersListScrollsWithinItsWindow) {
    // Enough rows to make the list longer than its window; a shorter one could not stay where the
    // first drag leaves it.
    for (int32_t id = 6; id <= 30; ++id) world::unions(server)[id] = world::newUnion(id, fmt::format("分舵{}", id));
    logInWithoutUnion();
    visitUnion();
    const float first = player.find("伏虎堂").y;
    // Dragged up by 300 the list stays there, as more rows follow below. The next drag, down by
    // 400, would put it 100 under its starting place, and it springs back to exactly that place.
    player.drag({480, 200}, {480, 500});
    player.run(1);
    EXPECT_EQ(player.find("伏虎堂").y, first + 300);
    player.drag({480, 500}, {480, 100});
    player.run(1);
    EXPECT_EQ(player.find("伏虎堂").y, first) << "a drag down past the top bounces back";
}

TEST_F(UnionHub, TheChooserKeepsItsRowsAndStopsAtAnEmptyPage) {
    logInWithoutUnion();
    visitUnion();
    player.tap(Close);
    server.forgetRequests();
    // The first visit has filled the chooser, and this page brings no rows. One 天剑山庄 afterwards
    // means that the old row was neither dropped nor doubled, and one request means that an empty
    // page ends the fetching.
    server.answer<pt_Group_GetAll_REQ>(45, 0, 20, 0);
    visitUnion();
    EXPECT_EQ(player.count("天剑山庄"), 1u);
    EXPECT_EQ(server.count<pt_Group_GetAll_REQ>(), 1);
}

TEST_F(UnionHub, TheFiguresStandInAColumnAndTheActivityIsRoundedFromTheFirstRefreshOn) {
    // The fraction tells the two ways of writing it apart: 75.6 is cut to 75 but rounds to 76.
    ownUnion().rate13 = 75.6f;
    logInAsVeteran();
    // Without this answer the hub has to build its figures from what the login brought, which is
    // the first build checked here.
    server.ignore<pt_Group_Get_REQ>();
    visitUnion();
    EXPECT_TRUE(player.sees("活跃度:75%")) << "the first build cuts the activity to a whole number";
    EXPECT_EQ(player.find("碧霄盟").x, 185);
    EXPECT_EQ(player.find("碧霄盟").y, 467);
    // Seven lines, 20 apart, from 400 down to 280.
    float y = 400;
    for (const char* line :
         {"帮主:云中鹤", "等级:5", "成员数:8", "活跃度:75%", "帮贡:100/2000", "资金:300000", "攻防加成:5.0%"}) {
        EXPECT_EQ(player.find(line).y, y) << line;
        y -= 20;
    }

    // Longer than a request may stay unanswered, so the withheld one ends in the timeout prompt
    // before the next visit asks again.
    player.run(16);
    expectPrompt("网络超时");
    server.restore<pt_Group_Get_REQ>();
    player.tap(Close);
    visitUnion();
    EXPECT_TRUE(player.sees("活跃度:76%"));
    // The first answer on the members' tab opens the applications, not the overview.
    EXPECT_EQ(player.count("申请入会"), 3u);
    // The two places name the leader differently: the figures beside the page write 帮主, the
    // overview 会长. Only the overview is meant here.
    EXPECT_FALSE(player.sees("会长:云中鹤"));
}

TEST_F(UnionHub, TheLeaderAcceptsRefusesAppointsExpelsAndHandsOver) {
    logInAsVeteran();
    visitUnion();
    EXPECT_EQ(player.count("申请入会"), 3u);
    shot("union_hub_applications");
    act("阮红袖", "同意");
    // An application is settled by its own key, 71, and not by the applicant's role id, 2019.
    EXPECT_EQ(server.last<pt_Group_DealApply_REQ>().applicationKey, 71);
    EXPECT_EQ(server.findRole(RuanHongxiu)->attack.unionId, OwnUnion);
    act("韩十三", "拒绝");
    expectPrompt("已拒绝该申请");
    // Of three rows one was accepted and one refused, and both answers take their row away.
    EXPECT_EQ(player.count("申请入会"), 1u);

    tapAndWait(MembersTab);
    shot("union_hub_members");
    player.tapNear(Action, "洪九");
    shot("union_member_actions");
    player.tap("任命副会长");
    EXPECT_EQ(server.last<pt_Group_SetVice_REQ>().memberId, HongJiu);
    // 苏小婉 holds the post already, so the appointment makes two. Her dismissal below brings the
    // count back to one.
    EXPECT_EQ(player.count("副会长(入会时间"), 2u);
    player.tapNear(Action, "洪九");
    EXPECT_TRUE(player.sees("取消副会长")) << "the menu follows the post that the row shows now";
    EXPECT_FALSE(player.sees("任命副会长"));
    player.tap("取消");
    act("苏小婉", "取消副会长");
    EXPECT_EQ(player.count("副会长(入会时间"), 1u);
    act("叶知秋", "删除");
    EXPECT_FALSE(player.sees("叶知秋"));

    // The point is taken from where the name stands now, because the expulsion above may have
    // moved the row.
    player.tap({415, player.find("洪九").y - 27});
    EXPECT_EQ(player.screen(), ScreenId::FriendInfo);
    EXPECT_EQ(server.last<pt_ROLE_GetOtherRoleDetail_REQ>().targetRoleId, HongJiu);
    // The detail gets the downloaded picture, not the code it was asked by.
    ASSERT_FALSE(session().get_head_Path_By_id(HongJiu).empty());
    EXPECT_TRUE(log.contains(fmt::format("setHeadPath [{}]", session().get_head_Path_By_id(HongJiu))));
    screens().detailBack();
    settle();

    tapAndWait(MembersTab);
    act("洪九", "公会转让");
    // The transfer asks first. Backing out must send nothing, so the count is taken before the
    // second, confirmed try.
    player.tap("取消");
    EXPECT_EQ(server.count<pt_Group_Transfer_REQ>(), 0);
    act("洪九", "公会转让");
    player.tap("确定");
    EXPECT_EQ(g_Player.gold, 4900);
    EXPECT_EQ(hub().getUnionData()->leaderName, "洪九");
    // The text begins with 成员 right before the bracket, so rows of vice leaders, written 副会长(, are
    // not counted.
    EXPECT_EQ(player.count("成员(入会时间"), 4u) << "the former leader's row shows the new post";
    player.tapNear(Action, "洪九");
    EXPECT_FALSE(player.sees("删除")) << "the leader's row offers nothing";
}

TEST_F(UnionHub, ApplicantsAndMembersAskForTheirHeadsAndShowThem) {
    // Counts the head requests for one id. The same field carries a role id for a member and an
    // application's key for an applicant.
    const auto askedFor = [this](int32_t id) {
        return std::ranges::count(server.all<pt_ROLE_GetRoleHead_REQ>(), id, &pt_ROLE_GetRoleHead_REQ::targetRoleId);
    };
    logInAsVeteran();
    visitUnion();
    player.run(1);
    // An applicant's head is asked for under the application's key.
    EXPECT_EQ(askedFor(71), 1);

    tapAndWait(MembersTab);
    player.run(1);
    EXPECT_EQ(askedFor(HongJiu), 1);
    ASSERT_FALSE(session().get_head_Path_By_id(HongJiu).empty());
    EXPECT_TRUE(player.sees(session().get_head_Path_By_id(HongJiu)));

    // Eight rows of 100 under the list's top at 480: dragged far up, the last ends 94 above the foot and stays there.
    const auto lowestLine = [this] {
        float lowest = ScreenSize.height;
        for (const auto& sight : player.nodes("最后登陆")) lowest = std::min(lowest, sight.at.y);
        return lowest;
    };
    // The line stands 75 under its row's top, so 25 above the foot of a row 100 high. That 25
    // returns in the checks of the lowest row below.
    EXPECT_EQ(player.find("帮贡:840/2000").y, 480 - 75);
    // Eight rows reach down to 480 - 800 = -320. A pull of 500 would lift the last foot to 180,
    // past the end, and the list comes back until it stands at 94.
    player.drag({600, 100}, {600, 600});
    player.run(1);
    EXPECT_EQ(lowestLine(), 94 + 25);
    // Entered again, the list is filled anew where it was left.
    tapAndWait(MembersTab);
    player.run(1);
    EXPECT_EQ(lowestLine(), 94 + 25);
    // The way back to the overview puts it 15 above its rest, where the next entry finds it.
    hub().memberPage().menuReturnCallBack();
    EXPECT_TRUE(player.sees("解散公会"));
    tapAndWait("成员");
    player.run(1);
    // With the list 15 above its rest, the first row's top is at 495 and its line at 420.
    EXPECT_EQ(player.find("帮贡:840/2000").y, 495 - 75);
    shot("union_members_after_return");
    // An expelled member's row closes up under a list that stays where it was dragged.
    player.drag({600, 100}, {600, 600});
    player.run(1);
    // The empty optional stands for a member without a post any more, that is one who is gone.
    // Seven rows are left under an unmoved list, so the last one ends 100 higher than before.
    hub().memberPage().netMemberDealData(HongJiu, std::nullopt);
    player.run(1);
    EXPECT_EQ(lowestLine(), 94 + 100 + 25);
}

TEST_F(UnionHub, ASummaryOfNoApplicantMakesNoApplicationRow) {
    logInAsVeteran();
    visitUnion();
    ASSERT_EQ(player.count("申请入会"), 3u);
    // Such as a late answer for an application that has been settled meanwhile: it has no key to agree or refuse.
    hub().setPlayerSimpleData({.roleId = HongJiu, .headKey = "0", .name = "洪九", .level = 30});
    settle();
    // 洪九 is a member and not among the applicants, so his name on this page could come only from
    // the call above.
    EXPECT_FALSE(player.sees("洪九"));
    EXPECT_EQ(player.count("申请入会"), 3u);
}

TEST_F(UnionHub, AViceLeaderMayOnlyExpelPlainMembers) {
    logInWithPost(UnionPost::ViceLeader);
    visitUnion();
    tapAndWait(MembersTab);
    // The action button has to be on the plain members' rows alone; the leader and the vice
    // leaders get none.
    EXPECT_EQ(player.count(Action), player.count("成员(入会时间"));
    player.tapNear(Action, "洪九");
    EXPECT_TRUE(player.sees("删除"));
    EXPECT_FALSE(player.sees("公会转让"));
    // A point outside the menu, which closes it without choosing anything.
    player.tap({100, 300});
    EXPECT_FALSE(player.sees("删除"));

    // A touch outside the column closes it and still reaches the row beneath.
    player.tapNear(Action, "洪九");
    player.tapNear(Action, "叶知秋");
    EXPECT_EQ(player.count("删除"), 1u);
    player.tap("删除");
    // 2007 is 叶知秋, so the menu that took the tap belongs to the second row and not to 洪九, whose
    // menu was open first.
    EXPECT_EQ(server.last<pt_Group_OutMembers_REQ>().memberId, 2007);
}

TEST_F(UnionHub, AnUnansweredDetailIsAskedAgainEveryTenSecondsAndHoldsUpTheLaterRows) {
    logInAsVeteran();
    // Each entry pairs an application's key with a role id. Role 2019 comes twice to test for
    // doubled rows, and 999, which no role has, stands before 2020 to block it.
    server.answer<pt_Group_GetApplys_REQ>(std::vector<ApplySimpleData_NET>{{1, 2019}, {2, 2019}, {3, 999}, {4, 2020}});
    server.answer<pt_Group_GetMembers_REQ>(
        0, std::vector<UnionMemberSimpleData_NET>{{1, HongJiu}, {1, HongJiu}, {1, 999}, {1, 2007}});
    visitUnion();
    EXPECT_EQ(player.count("阮红袖"), 1u) << "a repeated application makes one row";
    // Counts the detail requests for one role, so that repeats for 999 can be told from requests
    // for the rows after it.
    const auto asked = [&](int32_t roleId) {
        return std::ranges::count(server.all<pt_ROLE_FightGetDetail_REQ>(), roleId,
                                  &pt_ROLE_FightGetDetail_REQ::targetRoleId);
    };
    EXPECT_EQ(asked(999), 1);
    player.run(10.5f);
    EXPECT_EQ(asked(999), 2) << "a hundred ticks of 0.1 s after the request";
    EXPECT_EQ(asked(2020), 0) << "one request at a time";
    EXPECT_FALSE(player.sees("韩十三"));
    // A prompt still open here could be taken for the one that the members' tab is expected to
    // bring.
    screens().closePrompt();

    tapAndWait(MembersTab);
    expectPrompt("该成员不存在");
    EXPECT_EQ(player.count("洪九"), 1u);
    player.run(10.5f);
    // The same holds on the members' tab: 999 is still without a detail, so the row behind it,
    // 2007, does not appear.
    EXPECT_FALSE(player.sees("叶知秋"));
}

TEST_F(UnionHub, ManagementClaimsRewardsSetsTheLimitAndRenames) {
    // Above 2,147,483,647, the largest 32-bit signed number, so the amount must stay in a wider
    // type all the way to the label and the purse.
    ownUnion().amount17 = 3'000'000'000;
    logInAsVeteran();
    visitUnion();
    player.tap(Manage);
    EXPECT_TRUE(player.sees("奖金：3000000000"));
    shot("union_management");
    // Both rewards use the same caption; the index tells them apart, 0 for the bonus and 1 for the
    // contribution.
    player.tap("领取", 0);
    expectPrompt("领取成功");
    EXPECT_TRUE(player.sees("奖金：0"));
    // The 3,000,000,000 claimed on top of the 880,000 the player had.
    EXPECT_EQ(g_Player.silver, 3'000'880'000);
    player.tap("领取", 1);
    expectPrompt("领取成功");
    EXPECT_TRUE(player.sees("贡献值:0"));
    // Claimed, the buttons send nothing more; the page greys them the next time it is put up.
    player.tap("领取", 0);
    player.tap("领取", 1);
    EXPECT_EQ(server.count<pt_Group_GetHortation_REQ>(), 1);
    EXPECT_EQ(server.count<pt_Group_GetHortationOffer_REQ>(), 1);
    // Puts the page up again, which is when the claimed buttons turn grey and stop taking taps.
    player.tap(Manage);
    EXPECT_FALSE(player.tryTap("领取"));

    scrollWorkArea();
    shot("union_management_end");
    typeBeside("提交修改", "9999999999");
    player.tap("提交修改");
    // A refusal reaches only the overview page, which this one stands in for.
    EXPECT_FALSE(screens().popupAt(Slot::Prompt));
    // The refusal above has given the button back, so it can be pressed again. This time the
    // answer stays out, and the button is dead until the timeout.
    server.ignore<pt_Group_SetOfferLimit_REQ>();
    player.tap("提交修改");
    EXPECT_FALSE(player.tryTap("提交修改"));
    player.run(16);
    expectPrompt("网络超时");
    server.restore<pt_Group_SetOfferLimit_REQ>();
    typeBeside("提交修改", "500");
    player.tap("提交修改");
    expectPrompt("设置成功");
    EXPECT_EQ(hub().getUnionData()->offerLimit, 500);

    player.tap("公会改名");
    expectPrompt("请输入新的公会名称");
    typeBeside("公会改名", "凌云阁");
    // One short of the price of 100, then exactly the price: the comparison has to let equal
    // through. The single request counted below shows that neither the empty name nor the missing
    // gold was sent.
    g_Player.gold = 99;
    player.tap("公会改名");
    expectPrompt("元宝不足");
    g_Player.gold = 100;
    player.tap("公会改名");
    expectPrompt("修改成功");
    EXPECT_EQ(server.count<pt_Group_SetName_REQ>(), 1);
    EXPECT_EQ(hub().getUnionData()->name, "凌云阁");

    // The figures beside the page are the last union detail's until the next one arrives.
    EXPECT_FALSE(player.sees("帮贡:500/2000"));
    player.tap(Close);
    visitUnion();
    EXPECT_TRUE(player.sees("凌云阁") && player.sees("帮贡:500/2000"));
}

TEST_F(UnionHub, TheManagementPageScrollsInItsBandAndStopsAtItsEnds) {
    logInAsVeteran();
    visitUnion();
    player.tap(Manage);
    // A heading of the page itself, so its height moves with the scrolling.
    const auto height = [this] { return player.find("3)贡献度调整:").y; };
    const float rest = height();
    player.drag({600, 480}, {600, 600});  // begun above the band
    EXPECT_EQ(height(), rest);
    player.drag({200, 100}, {200, 200});  // the band reaches across the figures too
    player.run(0.4f);
    EXPECT_EQ(height(), rest + 100) << "no spring back";
    // From 100 above rest, 360 more would make 460, but the page is 748 high in a band of 470, so
    // it can travel no more than 278.
    player.drag({200, 100}, {200, 460});
    EXPECT_GT(height(), rest + 100);
    EXPECT_LE(height(), rest + 748 - 470);
    // The pull back of 340 is longer than those 278, so it ends against the other stop, exactly at
    // rest.
    player.drag({200, 400}, {200, 60});
    EXPECT_EQ(height(), rest);
}

TEST_F(UnionHub, ALimitWithoutARangeIsNotSent) {
    // The range in which the limit may lie depends on this figure; with zero there is none, and
    // the page says that it cannot be changed.
    ownUnion().value11 = 0;
    logInAsVeteran();
    visitUnion();
    player.tap(Manage);
    scrollWorkArea();
    EXPECT_TRUE(player.sees("贡献值：(不能修改)"));
    player.tap("提交修改");
    // The tap is answered with a prompt on the spot, without asking the server.
    EXPECT_TRUE(screens().popupAt(Slot::Prompt));
    EXPECT_EQ(server.count<pt_Group_SetOfferLimit_REQ>(), 0);
}

TEST_F(UnionHub, AMemberLeavesJoinsAgainAndLogsOut) {
    logInWithPost(UnionPost::Member);
    visitUnion();
    // A plain member cannot deal with applications, so the hub does not even ask for them.
    EXPECT_EQ(server.count<pt_Group_GetApplys_REQ>(), 0);
    player.tap(Leave);
    shot("union_leave");
    // Read before leaving, so that the zero found afterwards is known to be a change and not a
    // value that was never set.
    const float bonus = g_Player.sociatyAdd;
    player.tap("确定");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    EXPECT_EQ(g_Player.unionId, 0);
    // Nothing of the union that was left stays with the player.
    EXPECT_GT(bonus, 0);
    EXPECT_EQ(g_Player.sociatyAdd, 0);
    EXPECT_TRUE(session().unionFormations.empty());

    visitUnion();
    player.tapNear(Apply, "百花谷");
    expectPrompt("申请成功");
    player.tap(Close);
    visitUnion();
    EXPECT_TRUE(player.sees("帮主:慕容雪"));

    screens().exitToLogin();
    settle();
    EXPECT_EQ(screens().getUnionControlInstance(), nullptr);
    // Kept for the next login, until an answer overwrites it.
    EXPECT_NE(session().unionDetail.unionId, 0);
}

TEST_F(UnionHub, TheLeaderDissolvesTheUnionForGood) {
    logInAsVeteran();
    visitUnion();
    player.tap(Leave);
    player.tap("取消");
    EXPECT_EQ(server.count<pt_Group_Dissolve_REQ>(), 0);
    player.tap(Leave);
    player.tap("确定");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    // Worked out again, the attributes must not bring back the bonus of the dissolved union.
    screens().updatePlayerAttribute();
    EXPECT_EQ(g_Player.unionId, 0);
    EXPECT_EQ(g_Player.sociatyAdd, 0);
    screens().switchFromMainMenu(ScreenId::UnionHeroList, "帮战");
    EXPECT_FALSE(player.sees("碧霄盟"));
}

TEST_F(UnionHub, AfterADissolveByOthersTheHubGivesBackOnlyItsOverview) {
    logInWithPost(UnionPost::Member);
    visitUnion();
    // Changed before the message goes out, so that the record and the news of the dissolution
    // agree when the client acts on it.
    server.role().attack.unionId = 0;
    server.push(pt_ROLE_RoleMessage_RESP::id, 0, 0, 2001, "0", "", 12, "系统", "的公会解散了", "");
    settle();
    EXPECT_FALSE(player.sees("帮主:"));
    EXPECT_FALSE(player.sees(MembersTab));
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);

    // The list opens the same hub, which shows the founding panel and nothing of its own.
    openUnionList();
    player.tap("我的公会");
    EXPECT_TRUE(player.sees("创建公会条件"));
    EXPECT_FALSE(player.sees(MembersTab));
    EXPECT_FALSE(player.sees(Manage));
    shot("union_hub_dissolved");
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::UnionList);
}

TEST_F(UnionHub, WithoutItsRecordsTheHubIgnoresItsControls) {
    logInAsVeteran();
    server.refuse<pt_Group_Get_REQ>("公会维护中");
    visitUnion();
    expectPrompt("公会维护中");
    // Drops what the visit itself sent; the list must then stay empty through both taps.
    server.forgetRequests();
    for (const char* control : {MembersTab, Manage}) player.tap(control);
    EXPECT_THAT(server.receivedIds(), testing::IsEmpty());
    EXPECT_FALSE(player.sees("领取"));
    // The storage needs nothing from the refused detail, so this tab works and sends its request.
    player.tap("仓\n库");
    EXPECT_EQ(server.count<pt_Group_GetStorage_REQ>(), 1);
}

TEST_F(UnionHub, AnotherPlayersUnionDoesNotReplaceTheOwn) {
    logInAsVeteran();
    // The player stays in the own union and only asks about number 2. The answer has the same type
    // as the one for the own union and must not be stored as such.
    send(pt_Group_Get_REQ{.roleId = 2001, .unionId = 2});
    settle();
    EXPECT_EQ(session().unionDetail.name, "碧霄盟");
    EXPECT_EQ(g_Player.unionName, "碧霄盟");
}

TEST_F(UnionHub, TheWeeklyRewardNamesTheWeaponsGained) {
    logInAsVeteran();
    // The server's role gets the weapons first, but the client learns of them only from the answer
    // pushed next.
    const std::vector gained{server.role().giveWeapon(world::Weapon::Spear, 2)};
    server.push(pt_Group_GetWHortation_RESP::id, ownUnion(), server.role().attack, gained, 0);
    settle();
    expectPrompt(fmt::format("恭喜您获得{}X2!!", findWeapon(world::Weapon::Spear)->name));
    EXPECT_EQ(ownedWeapons(world::Weapon::Spear), 6);
}

TEST_F(UnionHub, TheTabsAskOnceAndListEachEntryOnce) {
    logInAsVeteran();
    visitUnion();
    // The four requests stay unanswered, so the tabs hold only what the test puts into them.
    server.ignore<pt_Group_GetStorage_REQ>();
    server.ignore<pt_Group_GetMessage_REQ>();
    server.ignore<pt_Group_GetMission_REQ>();
    server.ignore<pt_Group_DealMission_REQ>();
    // An unanswered request leaves the loading display up. It is taken down by hand so that the
    // next tap can get through.
    const auto openTab = [this](const char* caption) {
        player.tap(caption);
        screens().disMissLoading();
    };

    openTab("仓\n库");
    openTab("仓\n库");
    EXPECT_EQ(server.count<pt_Group_GetStorage_REQ>(), 1);
    // Four entries but three rows: the one with code 99999 gets none.
    session().unionStorage.set_role_Data_NET({{1, "we102", "长枪", 2, 300},
                                              {2, "99999", "无名之物", 1, 1},
                                              {3, "1", "金创药", 30, 20},
                                              {4, "37", "顿悟丹", 5, 150}});
    hub().goodsList().initData();
    EXPECT_EQ(hub().goodsList().rowCount(), 3u);
    EXPECT_TRUE(player.sees("金创药:30"));
    shot("union_tab_storage");

    openTab("动\n态");
    // Id 1 comes twice with the same text, so two rows mean that entries are told apart by id.
    for (const int32_t id : {1, 2, 1})
        hub().newsList().setData({id, 0, HongJiu, "0", "洪九", "完成了巡夜值更", "03-08 09:30"});
    EXPECT_EQ(player.count("完成了巡夜值更"), 2u);
    EXPECT_FALSE(player.sees("金创药:30"));
    shot("union_tab_news");

    openTab("任\n务");
    // Handing the missions over twice must refill the list and not append, or there would be eight
    // rows.
    hub().missionList().netMissionData();
    hub().missionList().netMissionData();
    EXPECT_EQ(hub().missionList().rowCount(), 4u);  // the fifth is for a union of level 9
    // A claim button stands centred 3 above its row's foot, in the gap before the next row, clear of the bar.
    const auto rows = player.nodes("arena/player_bg.png");
    const auto claims = player.nodes("Common/lingqu_normal.png");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(claims[0].center(), (rows[0].bounds.origin() + Point{370, 3}));
    EXPECT_GT(claims[0].bounds.y, rows[1].bounds.top());
    EXPECT_LT(player.node("arena/ling_bg3.png").bounds.right(), claims[0].bounds.x);
    shot("union_tab_missions");
    player.tapNear("Common/lingqu_normal.png", "护送镖车");
    EXPECT_EQ(server.last<pt_Group_DealMission_REQ>().missionId, 3);
}

TEST_F(UnionHub, TheStorageGridComesBackOnlyOverTheEndItWasPulledPast) {
    logInAsVeteran();
    visitUnion();
    server.ignore<pt_Group_GetStorage_REQ>();
    player.tap("仓\n库");
    screens().disMissLoading();
    // Entries that differ only in id and amount, as many as the grid needs for a given height.
    const auto stock = [](int32_t count) {
        std::vector<GroupStorageItemVoData_NET> entries;
        for (int32_t index = 1; index <= count; ++index) entries.push_back({index, "1", "金创药", index, 20});
        return entries;
    };
    mUnionGoodsListLayer& grid = hub().goodsList();
    session().unionStorage.set_role_Data_NET(stock(11));
    grid.initData();
    ASSERT_EQ(grid.totalHeight(), 1260);
    struct Drag {
        float from, to, rest;
    };
    // The window is 411 high, so the grid's last row rests at 849.
    for (const auto& [from, to, rest] :
         {Drag{100, 400, 300}, Drag{40, 600, 849}, Drag{600, 40, 289}, Drag{600, 100, 0}}) {
        player.drag({630, from}, {630, to});
        player.run(1);
        EXPECT_NEAR(grid.offset(), rest, 0.01) << from << " to " << to;
    }

    session().unionStorage.set_role_Data_NET(stock(1));
    grid.initData();
    player.drag({630, 100}, {630, 300});
    player.run(1);
    EXPECT_EQ(grid.offset(), 0) << "a grid shorter than its window";
}

TEST_F(UnionHub, TheListsThatNoTabShowsDrawTheirRows) {
    logInWithPost(UnionPost::Member);
    visitUnion();
    // Added to the hub by hand, as no control leads to it.
    const auto table = hub().add<mUnionMemberListLayer>();
    for (const auto* member : world::membersOf(server, OwnUnion)) {
        table->setData(UnionMemberData::from(world::memberRecord(*member)));
    }
    EXPECT_TRUE(player.sees("副会长"));
    shot("union_member_table");

    // Taken away first, so that the grid and its picture are not mixed up with the table.
    table->removeFromParent();
    const auto grid = hub().add<mUnionStudySkillListLayer>();
    // Index 5 comes twice and makes one frame, so seven calls give six.
    for (const int32_t index : {0, 1, 2, 3, 4, 5, 5}) grid->setData({.index = index});
    EXPECT_EQ(player.count("arena/kuang2.png"), 6u);
    // Counted from one in lines of five: the first line holds four from x 481, the fifth cell starts the next.
    const auto frames = player.nodes("arena/kuang2.png");
    // Index 0 counts as 1 and so skips the first place of its line. Index 4 counts as 5, which is
    // that first place one line down: 100 to the left and 100 lower.
    EXPECT_EQ(frames[0].bounds.x - frames[4].bounds.x, 100);
    EXPECT_EQ(frames[3].bounds.x - frames[0].bounds.x, 300);
    EXPECT_EQ(frames[4].bounds.y, frames[0].bounds.y - 100);
    shot("union_formation_grid");
}

TEST_F(UnionHub, TheUnionListOrdersItsRowsAndCountsDownToTheWar) {
    logInAsVeteran();
    openUnionList();
    // The rows come in as 4, 5, 2 and 3. From the top they stand as 2, 5 and 4 once 3 is deleted,
    // so they are not ordered by id.
    screens().unionListSetData({.unionId = 4, .name = "伏虎堂", .leaderHeadKey = "0", .bonus = 0.09f});
    for (const int32_t id : {5, 2, 3})
        screens().unionListSetData(UnionItemSimpleData::from(world::unionSummary(server, id)));
    screens().unionListDel(3);
    EXPECT_FALSE(player.sees("百花谷"));
    EXPECT_GT(player.find("天剑山庄").y, player.find("醉仙楼").y);
    EXPECT_GT(player.find("醉仙楼").y, player.find("伏虎堂").y);
    EXPECT_EQ(session().get_head_Path_By_id(0), "") << "a union without a leader would show that head";
    // Each leader's head is asked for once and shown when it comes.
    const int32_t leader = UnionItemSimpleData::from(world::unionSummary(server, 2)).leaderId;
    settle();
    EXPECT_EQ(std::ranges::count(server.all<pt_ROLE_GetRoleHead_REQ>(), leader, &pt_ROLE_GetRoleHead_REQ::targetRoleId),
              1);
    ASSERT_FALSE(session().get_head_Path_By_id(leader).empty());
    EXPECT_TRUE(player.sees(session().get_head_Path_By_id(leader)));
    shot("union_list");

    // No new timetable may arrive and set the count back while it is being watched.
    server.ignore<pt_GroupWar_GetConfig_REQ>();
    // 3725 seconds are 01:02:05, so the first tick shows 01:02:04.
    session().warTimetable = {.state = 2, .secondsLeft = 3725};
    screens().updataGroupWarConfig();
    EXPECT_FALSE(player.sees("arena/group_fight.png"));
    EXPECT_TRUE(player.sees("00:00:00")) << "until the first tick";
    // Slightly more than one second, to be past exactly one tick.
    player.run(1.05f);
    EXPECT_TRUE(player.sees("01:02:04"));

    // Time spent away from the list is not counted.
    player.tap("我的公会");
    player.run(5);
    player.tap(Close);
    // Six seconds have gone by since 01:02:04, but only the one spent on the list counts.
    player.run(1.05f);
    EXPECT_TRUE(player.sees("01:02:03")) << player.describe();

    session().warTimetable = {.state = 2, .secondsLeft = 1};
    screens().updataGroupWarConfig();
    player.run(1.05f);
    EXPECT_TRUE(player.sees("00:00:00"));
    EXPECT_EQ(server.count<pt_GroupWar_GetConfig_REQ>(), 0) << "the tick after the last one asks";
    player.run(1);
    EXPECT_EQ(server.count<pt_GroupWar_GetConfig_REQ>(), 1);
    // After asking once the count is at rest; without an answer it does not ask again with each
    // further tick.
    player.run(3);
    EXPECT_EQ(server.count<pt_GroupWar_GetConfig_REQ>(), 1);

    // Going back from the list moves the guide on from this step to the next.
    g_Player.guideStep = 217;
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    EXPECT_EQ(g_Player.guideStep, 218);
}

TEST_F(UnionHub, TheWarCountdownWaitsForItsFirstTickAndAsksOneTickAfterZero) {
    logInAsVeteran();
    openUnionList();
    server.ignore<pt_GroupWar_GetConfig_REQ>();
    server.forgetRequests();
    server.push(pt_GroupWar_GetConfig_RESP::id, GroupWarConfigData_NET{.state = 2, .secondsLeft = 3725});
    // The timetable comes over the network here, unlike in the test above, which sets it in the
    // session and tells the screens itself.
    settle();
    player.run(0.5f);
    EXPECT_TRUE(player.sees("00:00:00")) << "the label keeps its text until the first tick";
    // One and a half seconds in all, so one tick has passed and the second is half a second away.
    player.run(1);
    EXPECT_TRUE(player.sees("01:02:04"));

    // A new timetable while the count runs changes the seconds, not the beat.
    server.push(pt_GroupWar_GetConfig_RESP::id, GroupWarConfigData_NET{.state = 2, .secondsLeft = 1});
    settle();
    EXPECT_TRUE(player.sees("01:02:04"));
    // The second tick uses up the one second that the new timetable gave.
    player.run(1);
    EXPECT_TRUE(player.sees("00:00:00"));
    EXPECT_EQ(server.count<pt_GroupWar_GetConfig_REQ>(), 0) << "not on the tick that shows zero";
    player.run(1);
    EXPECT_EQ(server.count<pt_GroupWar_GetConfig_REQ>(), 1);
    player.run(3);
    EXPECT_EQ(server.count<pt_GroupWar_GetConfig_REQ>(), 1) << "the count waits for the next timetable";
}

TEST_F(UnionHub, FromTheUnionListTheOverviewAndTheHubLeadBack) {
    logInAsVeteran();
    openUnionList();
    // The main menu's bars stay over the list as they were.
    EXPECT_TRUE(player.sees("PlayerState/top_bg.png"));
    EXPECT_FALSE(player.sees(Close));
    player.tap("我的公会");
    // The first detail on the members' tab opens the applications and takes the overview and its return away; the
    // compact bar then offers the way back.
    EXPECT_FALSE(player.sees("解散公会"));
    EXPECT_TRUE(player.sees("申请入会"));
    player.tap("动\n态");
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::UnionList);

    // With another tab than the members' current, the detail stays on the overview page, under the hub's controls and
    // the tab's list, and the other tabs leave it there.
    hub().changeUnionFightMsg(true);
    tapAndWait("我的公会");
    EXPECT_TRUE(player.sees("贡献值:100(帮贡:840/2000)"));
    EXPECT_TRUE(player.sees("解散公会"));
    EXPECT_TRUE(player.sees("Common/num_bg.png"));
    EXPECT_TRUE(player.sees("arena/head_bg.png")) << "the news rows";
    tapAndWait("任\n务");
    EXPECT_TRUE(player.sees("解散公会") && player.sees("洒扫山门"));
    shot("union_overview");
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::UnionList);

    player.tap("我的公会");
    // The overview's own button, here pressed by the leader, for whom it dissolves the union
    // instead of leaving it.
    player.tap("解散公会");
    player.tap("确定");
    EXPECT_EQ(player.screen(), ScreenId::UnionList);
    // The dissolution went back with the hub released: the list has no hub to open until it is opened again.
    player.tap("我的公会");
    EXPECT_EQ(player.screen(), ScreenId::UnionList);
    player.tap("返回");
    openUnionList();
    player.tap("我的公会");
    EXPECT_TRUE(player.sees("创建公会条件"));
}

TEST_F(UnionHub, TheOverviewFollowsThePostAndFillsItsActivityBarFromTheLeft) {
    struct Case {
        int32_t post;
        float activity;
        const char* action;
        const char* fill;
        bool manages;
    };
    // 60 and 61 lie on either side of the change from the red bar to the green one. The posts
    // differ too, which changes the button's caption and whether managing is allowed.
    for (const Case& shown : {Case{UnionPost::Leader, 60, "解散公会", "arena/prog_red.png", true},
                              Case{UnionPost::ViceLeader, 61, "退出公会", "arena/prog_green.png", false}}) {
        SCOPED_TRACE(shown.action);
        // Each case needs a fresh world and login, and the post and the activity have to be set
        // before that login.
        restart();
        server.findRole(world::RoleId::Veteran)->unionPost = shown.post;
        ownUnion().rate13 = shown.activity;
        logInAsVeteran();
        openUnionList();
        player.tap("我的公会");
        // Leaves a tab other than the members' current. Otherwise the next detail would open the
        // applications in place of the overview.
        player.tap("动\n态");
        player.tap(Close);
        tapAndWait("我的公会");
        EXPECT_TRUE(player.sees(shown.action) && player.sees("帮战积分"));
        const auto track = player.node("Mission/mission_prog_e.png"), fill = player.node(shown.fill);
        EXPECT_EQ(fill.bounds.x, track.bounds.x);
        // The track is 160 wide, so 60 gives 96 and 61 gives 97.6; the tolerance of 1 allows for
        // whole points.
        EXPECT_NEAR(fill.size.width, 160 * shown.activity / 100, 1);
        // Measured from the middle of the track, where its right end is at 0.5 of the width, so
        // the mark stands beyond the bar.
        const Point mark = track.center() + Point{0.72f * track.bounds.width, 0};
        EXPECT_EQ(player.node("Union/actdegree.png").center(), mark);
        // A disabled button shows its pressed picture.
        const Point caption = player.node("管理公会").center();
        const auto faces = player.nodes();
        // The caption and its button are separate nodes. The button is the one whose bounds
        // contain the caption's middle.
        const auto face = std::ranges::find_if(faces, [&](const auto& sight) {
            return sight.name.starts_with("Common/button_") && sight.bounds.contains(caption);
        });
        ASSERT_NE(face, faces.end());
        EXPECT_EQ(face->name, shown.manages ? "Common/button_normal.png" : "Common/button_highlight.png");

        // The next detail answer builds the panel afresh, not a second one over it.
        send(pt_Group_Get_REQ{.roleId = g_Player.roleId, .unionId = OwnUnion});
        settle();
        EXPECT_EQ(player.count("平均等级:121"), 1u);
        EXPECT_EQ(player.count(shown.action), 1u);
    }
}

TEST_F(UnionHub, TheOverviewTheManagementPageAndTheFormationsWriteInTheStandardLook) {
    logInAsVeteran();
    visitUnion();
    // With the news tab current the detail can stay on the overview, whose texts are checked
    // first.
    player.tap("动\n态");
    hub().memberListToManage();
    settle();
    expectLooks({{"碧霄盟", 32, Parchment},
                 {"会长:云中鹤", 20, Parchment},
                 {"平均等级:121", 20, Parchment},
                 {"贡献值:100(帮贡:840/2000)", 20, Parchment},
                 {"攻防加成:5.0%", 20, Parchment},
                 {"成员", 20, Colors::White},
                 {"管理公会", 20, Colors::White}});

    player.tap(Manage);
    expectLooks({{"1)日常奖金领取:", 24, Parchment}, {"奖金：10000", 20, Parchment}, {"贡献值:50", 20, Parchment}});
    // Brings the fourth section up into view before its texts are looked for.
    player.drag({700, 100}, {700, 400});
    expectLooks({{"4)公会改名:", 24, Parchment}, {"(修改需要100元宝)", 24, Parchment}});

    tapAndWait("阵\n法");
    expectLooks({{"三才阵", 20, Colors::White},
                 {"资金:5000", 20, Parchment},
                 {"气:1", 20, Colors::White},
                 {"熟练度 0/100", 20, Parchment},
                 {"进度    33%", 20, Parchment},
                 {"完成阵法需要3人(1/3)", 20, Colors::Red}});

    player.tap(Close);
    openUnionList();
    expectLooks({{"我的公会", 20, Colors::White}});
}

TEST_F(UnionHub, TheFoundingPanelWaitsForItsAnswerUntilItIsLeft) {
    logInWithoutUnion();
    openUnionList();
    player.tap("我的公会");
    shot("union_founding_panel");
    // Fills in the name and presses the button. The index 1 is needed because the panel shows this
    // caption more than once.
    const auto found = [this](const char* name) {
        player.tap({480, 420});
        player.type(name);
        player.tap("创 建 公 会", 1);
    };

    // A refusal shows only its text: the panel takes no other name until it has been left.
    found("百花谷");
    expectPrompt("公会名称已存在");
    found("凌云阁");
    // The second name was typed and confirmed but not sent, so the refused request is still the
    // only one.
    EXPECT_EQ(server.count<pt_Group_Create_REQ>(), 1);
    player.tap("返回");
    player.tap("我的公会");
    server.ignore<pt_Group_Create_REQ>();
    found("凌云阁");
    found("凌云阁");
    // The refused name and the first 凌云阁 make two; the second press found a request still out and
    // added nothing.
    EXPECT_EQ(server.count<pt_Group_Create_REQ>(), 2) << "one while the other is out";

    // Leaving the panel gives up on the unanswered request.
    player.run(16);
    player.tap("返回");
    player.tap("我的公会");
    server.restore<pt_Group_Create_REQ>();
    found("凌云阁");

    EXPECT_EQ(player.screen(), ScreenId::UnionHub);
    EXPECT_TRUE(player.sees("帮主:云中鹤"));
    // The list was the way in, but founding a union opens the hub anew, and closing it leads to
    // the main menu.
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

}  // namespace
}  // namespace bxxl
