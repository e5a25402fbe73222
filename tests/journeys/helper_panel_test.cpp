/*
 * Plays the helper panel as a simulated player and checks its routine tasks, scene missions,
 * activities and gift packs, together with the popups that show the same lists. Server answers and
 * the role's stored data are set before the login, while edits to session() follow it and come
 * before the panel or popup opens. Checks then read what is drawn, which screen is current and
 * which request the server last received. Expected places are written as sums of layout steps, so
 * a changed step shows up as one term. The gift pack tiers are also checked directly, without a
 * login.
 */
#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "shop/helper/li_bao_huo_dong_layer.h"
#include "shop/helper/little_gril_layer.h"
#include "tests/support/journey.h"
#include "tools/server/accounts.h"
#include "tools/server/world.h"
#include "tools/server/world/roles.h"
#include "world/missions/bonus_mission_layer.h"
#include "world/missions/ri_chang_ren_wu_layer.h"

namespace bxxl {
namespace {

namespace Item = practice::world::Item;

// Controls are found by picture path just as by caption. This picture repeats in task rows, so
// tapNear() with a row's text picks the right one.
constexpr const char* GoTo = "Common/qianwang_normal.png";
constexpr const char* Close = "Common/close.png";
constexpr const char* TasksButton = "MainMenu/main_renwu.png";

class HelperPanel : public Journey {
protected:
    // Gives the server's own role by reference, so a write here changes what the server holds. The
    // tests make such writes before logging in.
    practice::Role& veteran() { return *server.findRole(practice::world::RoleId::Veteran); }
    // The lookup is dereferenced at once, so the panel must be open when this is called.
    LittleGrilLayer& panel() { return *screens().find<LittleGrilLayer>(); }

    // Logs in as well as opening the panel, so server answers have to be arranged before the call.
    // Tests that edit session() between the two steps do both themselves.
    void openTasks() {
        logInAsVeteran();
        player.tap(TasksButton);
    }
};

TEST_F(HelperPanel, ARoutineTaskLeadsToItsScreenAndShowsItsProgress) {
    openTasks();
    EXPECT_TRUE(player.sees("(0/5)"));
    shot("helper_routine_tasks");
    // Each row's lines hang from a base 57 below the row's top, and one row's picture does not reach into the next.
    const auto rows = player.nodes("LittleHelper/renwu_bg.png");
    // Stops the test here if there is no second row, because rows[1] is read below.
    ASSERT_GE(rows.size(), 2u);
    const float base = rows[0].at.y;
    EXPECT_EQ(player.node("勤挖矿").at.y, base + 35);
    EXPECT_EQ(player.node("说明:到矿区挖矿五次").at.y, base - 2);
    // The reward hangs half the description's height below it and then 24 more, so a taller
    // description pushes the reward and the following row down.
    EXPECT_EQ(player.node("奖励:银两500").at.y, base - 2 - player.node("说明:到矿区挖矿五次").size.height / 2 - 24);
    EXPECT_EQ(player.nodes(GoTo).at(0).at.y, base - 20);
    EXPECT_LE(rows[0].size.height, base - rows[1].at.y);
    // The next base is 35 + 60 below the reward line, and the page ends where a row after the last would start.
    const float pitch = base - rows[1].at.y;
    // The reward line is 2 + height / 2 + 24 below the base, and 95 more reaches the next base. A
    // description 20 high would give 2 + 10 + 24 + 95 = 131.
    EXPECT_EQ(pitch, 2 + player.node("说明:到矿区挖矿五次").size.height / 2 + 24 + 95);
    const RiChangRenWuLayer& page = *RiChangRenWuLayer::getInstance();
    // With a pitch of 131, three rows would make the page 57 + 393 = 450 high.
    EXPECT_EQ(page.totalHeight(), 57 + static_cast<float>(page.rowCount()) * pitch);
    player.tapNear(GoTo, "勤挖矿");
    EXPECT_EQ(player.screen(), ScreenId::Mission);
    screens().dealMissionOP("1", 5);
    player.waitFor("获得物品");
    player.tap("获得物品");
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);

    player.tap(TasksButton);
    EXPECT_TRUE(player.sees("(5/5)"));
    // Each row has one description, so the difference of one is the finished task, which has lost
    // its go-to button.
    EXPECT_EQ(player.count(GoTo), player.count("说明:") - 1);

    // The claim is called directly instead of tapped, and settle() lets the exchange finish before
    // the state and the prompt are read.
    RiChangRenWuLayer::getInstance()->menuLingjiangCallBack(1);
    settle();
    EXPECT_EQ(session().routineTasks.at(0).state, TaskState::Rewarded);
    EXPECT_TRUE(screens().popupAt(Slot::Prompt));
}

// The page bounces back from a drag by rules of its own; one shorter than its window comes back to its rest.
TEST_F(HelperPanel, ARoutinePagePushedUpComesBackToItsRest) {
    const std::string longer =
        "在各处矿区轮番挖掘晶石，直到挖满五次为止，再回来找我领取银两，顺道看看铁匠铺里新到的兵器";
    server.answer<pt_DATA_GetDayMission_REQ>(std::vector<Daymission_NET>{{1, 1, "勤挖矿", longer, 5}});
    openTasks();
    // A long description is drawn at the lines' own size, however far it runs.
    EXPECT_EQ(player.node("说明:" + longer).size.height, player.node("奖励:").size.height);
    // Read before the drag and compared exactly afterwards, so even a small leftover offset fails.
    const float rest = player.node("勤挖矿").at.y;
    const Point grip = player.node("勤挖矿").center();
    player.drag(grip, grip + Point{0, 120});
    player.run(0.5f);
    EXPECT_EQ(player.node("勤挖矿").at.y, rest);
}

TEST_F(HelperPanel, EachTaskOpensItsScreenInPlaceOfThePanel) {
    // Pairs a task id with the screen its button must open.
    constexpr std::pair<int32_t, ScreenId> Destinations[] = {
        {2, ScreenId::Challenge},   {3, ScreenId::Skill},          {4, ScreenId::RecruitCopyFight},
        {6, ScreenId::BlackShop},   {7, ScreenId::WeaponSell},     {8, ScreenId::Weapon},
        {18, ScreenId::Package},    {10, ScreenId::Business},      {13, ScreenId::Bathcell},
        {15, ScreenId::CloudAttic}, {17, ScreenId::LocalRingList}, {19, ScreenId::GoldAttic},
        {21, ScreenId::Puppet},
    };
    logInAsVeteran();
    for (const auto& [taskId, screen] : Destinations) {
        // The table is cut to a single task, so the tap on the go-to picture below can only mean
        // this one.
        session().routineTaskTable = {{.taskId = taskId}};
        player.tap(TasksButton);
        player.tap(GoTo);
        EXPECT_EQ(player.screen(), screen) << taskId;
        player.tap(Close);
        // Closing leads to the main menu and not back to the panel. The next round starts with a
        // tap there, so a failure has to end the test.
        ASSERT_EQ(player.screen(), ScreenId::MainMenu) << taskId;
    }
}

TEST_F(HelperPanel, TasksFollowTheLevelAndTheMapProgress) {
    // The fields run task id, needed level, name, description and target count. The row for 168 is
    // offered and the one for 169 is not, which puts the veteran exactly on the boundary: a level
    // equal to the needed one is enough.
    server.answer<pt_DATA_GetDayMission_REQ>(std::vector<Daymission_NET>{{5, 168, "名动江湖", "", 1},
                                                                         {14, 1, "为会争光", "", 1},
                                                                         {99, 1, "无处可去", "", 1},
                                                                         {6, 169, "为时尚早", "", 1}});
    veteran().data.mapProgress = 1;
    openTasks();
    EXPECT_FALSE(player.sees("为时尚早"));
    // Task 99 has no destination, so the tap leaves the panel as the current screen.
    player.tapNear(GoTo, "无处可去");
    EXPECT_EQ(player.screen(), ScreenId::HelperPanel);

    player.tapNear(GoTo, "名动江湖");
    EXPECT_EQ(player.screen(), ScreenId::PlayerInfo);
    // While the information screen is in front, the panel's buttons must not take a tap, although
    // closing that screen returns to the panel.
    EXPECT_FALSE(player.tryTap(GoTo));
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::HelperPanel);
    // The panel's own close leaves only from the panel as the current screen.
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    EXPECT_FALSE(screens().isAttached(ScreenId::HelperPanel));

    player.tap(TasksButton);
    // This task depends on the map progress set above. Its button leaves the panel for the main
    // menu and names the map that opens it.
    player.tapNear(GoTo, "为会争光");
    EXPECT_TRUE(player.sees("在下一幅地图扬州开启"));
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(HelperPanel, ASceneMissionSpendsItemsThatOthersThenLack) {
    veteran().items.at(Item::Wine).count = 1;
    logInAsVeteran();
    // The veteran holds a single wine, and one more mission is made to need it, so starting one
    // mission can leave another short.
    session().bonusMissionTable.at(1).neededItems.push_back({Item::Wine, 1});
    player.tap(TasksButton);
    player.tap("隐\n藏\n任\n务");
    EXPECT_EQ(player.count("开 始"), 3);
    // A tap on a needed item's icon brings up its description, which is tapped in turn before the
    // start buttons are used.
    player.tap(findItem(Item::Herb)->iconPath);
    player.tap(findItem(Item::Herb)->description);

    server.refuse<pt_ROLE_BonusDealMission_REQ>("郎中出门了");
    player.tapNear("开 始", "郎中求药");
    player.tap("郎中出门了");
    // Without this the next start would be refused too.
    server.restore<pt_ROLE_BonusDealMission_REQ>();

    player.tapNear("开 始", "铁匠的心愿");
    EXPECT_EQ(server.last<pt_ROLE_BonusDealMission_REQ>().missionId, 2);
    EXPECT_EQ(ownedWeapons(practice::world::Weapon::Spear), 5);
    player.tap("获得物品");
    // Of the three start buttons one is left: one mission is now done and another lacks its item.
    EXPECT_EQ(player.count("开 始"), 1);
    EXPECT_TRUE(player.sees("已完成"));
    // A button without its items takes the tap and sends nothing.
    const size_t sent = server.count<pt_ROLE_BonusDealMission_REQ>();
    player.tap("道具不足");
    EXPECT_EQ(server.count<pt_ROLE_BonusDealMission_REQ>(), sent);
    shot("helper_scene_missions");
}

TEST_F(HelperPanel, TheActivityTabReplacesTheTasks) {
    server.refuse<pt_ROLE_GetDayMission_REQ>("任务维护中");
    openTasks();
    player.tap("任务维护中");
    // With the role's progress refused, no task row with a go-to button is drawn, yet the other
    // tab must still work.
    EXPECT_FALSE(player.sees(GoTo));
    player.tap("活\n动");
    EXPECT_TRUE(player.sees("活动倒计时:7天"));
    EXPECT_TRUE(player.sees("活动名称:华山论剑"));
    // The first block hangs from the page's top-left corner (80, 540): the title 35 above the 120-high background's
    // middle and over the middle of its 850 width, then each line lower; the content is 154 in, beside its caption.
    EXPECT_EQ(player.node("活动倒计时:7天").at, (Point{80 + 425, 540 - 60 + 35}));
    // The title is at 540 - 25 = 515 and the name 34 below it, at 481. The start time follows at
    // 449 and the content caption at 415.
    EXPECT_EQ(player.node("活动名称:踏青寻宝").at, (Point{80 + 50, 540 - 25 - 34}));
    // Every block repeats these captions, so the greatest height belongs to the first block. Text
    // that is not found gives 0, which fails the comparison.
    const auto highest = [this](const char* text) {
        float y = 0;
        for (const driver::Sight& line : player.nodes(text)) y = std::max(y, line.at.y);
        return y;
    };
    EXPECT_EQ(highest("开始时间"), 540 - 59 - 32);
    EXPECT_EQ(highest("活动内容:"), 540 - 91 - 34);
    EXPECT_EQ(player.node("活动期间").at.x, 80 + 154);
    // The second block's name is at 321, which is the first one's 481 less 160.
    EXPECT_EQ(player.node("活动名称:华山论剑").at, (Point{80 + 50, 540 - 160 - 59})) << "one-line blocks are 160 apart";
    // The panel stands 25 above the centre at its own size, as far right as the screen lets it.
    const driver::Sight panel = player.node("Common/shop_bg_3.png");
    EXPECT_EQ(panel.at.y, 320 + 25);
    EXPECT_EQ(panel.bounds.right(), 960);
    // Switching tabs does away with the task page instead of hiding it, so its instance is null.
    EXPECT_FALSE(RiChangRenWuLayer::getInstance());
    shot("helper_activities");
}

TEST_F(HelperPanel, ALongActivityGrowsItsOwnBlockToHoldItsContent) {
    logInAsVeteran();
    std::string longContent;
    // Eighty characters without a space, so the text has to wrap inside the word.
    for (int i = 0; i < 80; ++i) longContent += "侠";
    session().activities.front().text3 = longContent;
    player.tap(TasksButton);
    player.tap("活\n动");
    shot("helper_long_activity");
    const driver::Sight content = player.node("侠侠侠侠");
    const driver::Sight next = player.node("活动倒计时:23天");
    EXPECT_GT(content.bounds.height, 60) << "several lines";
    const std::vector<driver::Sight> captions = player.nodes("活动内容:");
    // Heights grow upwards, so the caption with the greatest top is that of the first block, the
    // one holding the long text.
    const auto first =
        std::ranges::max_element(captions, {}, [](const driver::Sight& caption) { return caption.bounds.top(); });
    ASSERT_NE(first, captions.end());
    EXPECT_NEAR(content.bounds.top(), first->bounds.top(), 4) << "its first line beside its caption";
    // bounds.y is the lower edge, so this compares the content's bottom with the next title's top.
    EXPECT_GT(content.bounds.y, next.bounds.top()) << "the content ends above the next block";
    const std::vector<driver::Sight> backgrounds = player.nodes("LittleHelper/renwu_bg.png");
    ASSERT_EQ(backgrounds.size(), 2u);
    EXPECT_GT(backgrounds[0].size.height, backgrounds[1].size.height) << "only the long one grows";
}

TEST_F(HelperPanel, EnteringItEndsTheGuide) {
    server.ignore<pt_ROLE_LeaderStatus_REQ>();
    logInAsVeteran();
    // Set after the login, so that entering the panel meets step 113 and has to both send 117 and
    // keep it.
    g_Player.guideStep = 113;
    screens().switchFromMainMenu(ScreenId::HelperPanel, "任务");
    settle();
    EXPECT_EQ(server.last<pt_ROLE_LeaderStatus_REQ>().step, 117);
    EXPECT_EQ(g_Player.guideStep, 117);
}

TEST_F(HelperPanel, GiftPacksShowTheirTierAndCountDown) {
    openTasks();
    panel().menu().Permanentinit();
    settle();
    EXPECT_TRUE(player.sees("首充双倍"));
    EXPECT_FALSE(player.sees("连续登录"));
    shot("helper_recharge_activities");
    // From the page's top-left corner (80, 540): the name 32 down and 75 in, the content 30 below it and 160 in.
    EXPECT_EQ(player.node("首充双倍").at, (Point{80 + 75, 540 - 32}));
    EXPECT_EQ(player.node("活动内容:第一次充值").at, (Point{80 + 160, 540 - 32 - 30}));

    panel().menu().choose({.page = HelperPage::GiftPack, .index = 1});
    // Checked before settle(), because the server's answer replaces this waiting text.
    EXPECT_TRUE(player.sees("正在获取数据"));
    settle();
    EXPECT_TRUE(player.sees("登录1天：金创药X2"));
    EXPECT_EQ(player.node("登录1天：金创药X2").at, (Point{80 + 270, 540 - 30}));
    shot("helper_gift_pack");
    LiBaoHuoDongLayer::getInstance()->menuRewardCallBack();
    settle();
    EXPECT_EQ(server.last<pt_ROLE_GainHortation_REQ>().tier, 1);
    player.tap("恭喜您获得金创药X2!!");

    // 125 seconds are missing of the first timed tier, and the third activity is complete.
    server.answer<pt_ROLE_GetHortation_REQ>(RoleHortationVOData{.value4 = 14, .value7 = 175}, 1);
    panel().menu().choose({.page = HelperPage::GiftPack, .index = 2});
    settle();
    // The tier needs 300 seconds and 175 are counted, leaving 125, or 2 minutes and 5 seconds. The
    // seconds are not padded with a zero.
    EXPECT_TRUE(player.sees("倒计时: 2: 5"));
    // Runs past the 125 seconds, so the countdown gives way to the tier's own text.
    player.run(130);
    EXPECT_TRUE(player.sees("在线5分钟"));
    panel().menu().choose({.page = HelperPage::GiftPack, .index = 3});
    EXPECT_TRUE(player.sees("恭喜你全部完成"));
    panel().menu().choose({.page = HelperPage::GiftPack, .index = 5});
    EXPECT_TRUE(player.sees("未完成任务"));
}

// The cap matters as well as the progress: value11 = 1 in activity 4 gives tier 2 under a cap of 2
// but tier 3 under a cap of 5. Default progress gives 9 in activity 4 and 7 in activity 5, one
// past the highest other tier listed for each. Activity 6 has no tier, which differs from tier 0.
TEST(GiftPackTier, FollowsTheCountersAndFlags) {
    const struct {
        RoleHortationVOData progress;
        int activity;
        int32_t cap;
        std::optional<int32_t> tier;
    } cases[] = {
        {{.value3 = 4}, 0, 0, 4},
        {{.value6 = 4}, 1, 0, 5},
        {{.value5 = 2}, 3, 0, 3},
        {{.value11 = 1}, 4, 2, 2},
        {{.value11 = 1}, 4, 5, 3},
        {{.value15 = 2}, 4, 1, 8},
        {{}, 4, 1, 9},
        {{.value17 = 1}, 5, 0, 2},
        {{.value20 = 2}, 5, 0, 6},
        {{}, 5, 0, 7},
        {{}, 6, 0, std::nullopt},
    };
    for (const auto& [progress, activity, cap, tier] : cases) {
        EXPECT_EQ(giftPackTier(progress, activity, cap), tier) << "activity " << activity << ", cap " << cap;
    }
}

TEST_F(HelperPanel, TheActivityPopupScrollsAndClosesBesideItsList) {
    logInAsVeteran();
    // Copies of the first activity fill the list to four, enough to push the renamed last one out
    // of view until the list is dragged.
    session().activities.resize(4, session().activities.front());
    session().activities.back().name = "最后一个";
    screens().popupActivityPopup();
    settle();
    shot("activity_popup");
    EXPECT_FALSE(player.sees("最后一个"));
    player.drag({480, 120}, {480, 480});
    EXPECT_TRUE(player.sees("最后一个"));
    player.tap({100, 320});
    EXPECT_FALSE(screens().popupAt(Slot::Activity));
}

TEST_F(HelperPanel, TheTaskPopupHoldsBothLists) {
    // Task 1 carries a count of 5, which the popup shows as (5/5), and its reward is claimed under
    // the same id.
    server.answer<pt_ROLE_GetDayMission_REQ>(std::vector<RoleDayMission_NET>{{0, 1, 5, 1}, {0, 2, 3, 2}});
    logInAsVeteran();
    auto& popup = screens().open<BonusMissionLayer>(Slot::DailyMission);
    settle();
    popup.UpdataRiChangMission();
    EXPECT_TRUE(player.sees("勤挖矿(5/5)"));
    shot("task_popup_routine");
    player.tap("场景任务");
    EXPECT_TRUE(player.sees("郎中求药"));
    shot("task_popup_scene");

    player.tap("日常任务");
    player.tap("领奖");
    EXPECT_EQ(server.last<pt_ROLE_GetDayMissionHor_REQ>().taskId, 1);
    // Claiming a reward also closes the popup.
    EXPECT_FALSE(screens().find<BonusMissionLayer>());
}

TEST_F(HelperPanel, ALoginRewardIsShownOnceAfterLoading) {
    // Both pushes arrive before the request is answered, while the game is still loading. The
    // second has another kind and no item, and must not displace the first one's text.
    server.on<pt_ROLE_GetMission_REQ>([](practice::Client& client, const auto&) {
        client.push(pt_Push_LoginHortation_RESP::id, 1, RoleItemData_NET{}, std::string("今日登录，获赠金创药"));
        client.push(pt_Push_LoginHortation_RESP::id, 3, std::string("无此奖励"));
        client.ok(0);
    });
    chooseServer();
    enterAccount(practice::VeteranAccount, practice::PracticePassword);
    player.tap("Login/btn_login_down.png");
    awaitMainScene();
    EXPECT_TRUE(player.sees("今日登录，获赠金创药"));
    // The stored text is emptied once shown, so it cannot appear again.
    EXPECT_EQ(session().loginRewardText, "");
    shot("login_reward");
}

}  // namespace
}  // namespace bxxl
