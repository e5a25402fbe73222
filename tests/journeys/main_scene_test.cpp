/*
 * Plays a logged-in role through the main menu scene with simulated taps and checks the outcome
 * from three sides: what the player can see, which screen is current, and which requests reached
 * the test server. The tests share the global role record, the session and the screen manager, so
 * they change that state directly after logging in and then let the scene run before they look.
 * The fixture's helpers read badges and gauges out of the node tree and force a single countdown
 * tick. Several tests leave the menu and return, because much of the state is taken up only when
 * the menu is entered.
 */
#include "tests/support/main_scene.h"

#include "character/player_attribute.h"
#include "character/status/state_bar.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "tests/support/controls.h"
#include "tests/support/journey.h"
#include "tests/support/scene_nodes.h"
#include "ui/layer_manage.h"
#include "ui/status_bars.h"
#include "ui/widgets/gauge.h"
#include "world/menu/main_menu_layer.h"

namespace bxxl {
namespace {

using Badge = MainMenuLayer::Badge;
using testing::ElementsAre;

constexpr auto FoldSwitch = "MainMenu/main_kaiguan.png";
constexpr auto PackageButton = "MainMenu/icon_package_normal.png";
constexpr auto RewardButton = "MainMenu/icon_getreward.png";
constexpr auto VipButton = "MainMenu/icon_vip_normal.png";

class MainScene : public Journey {
protected:
    // A badge is found by its enum value as tag and counts as blinking while it has a running
    // action, whether or not it is visible at that moment. The main menu must have been built and
    // hold the badge.
    static bool blinks(Badge badge) {
        return screens().built(ScreenId::MainMenu)->childByTag(static_cast<int>(badge))->hasActions();
    }

    // Looks only at the player panel's direct children and takes the first gauge with that
    // picture. A missing gauge gives -1, which can't be mistaken for an empty gauge's width of 0.
    static float gaugeWidth(std::string_view picture) {
        for (const auto& child : screens().statusBars()->playerPanel().children()) {
            const auto* gauge = dynamic_cast<Gauge*>(child.get());
            if (gauge && gauge->picture() == picture) return gauge->size().width;
        }
        return -1;
    }

    // Keeps one entry for each request, so comparing the list checks the order of the requests and
    // also that none was sent twice.
    std::vector<int32_t> recoveriesAskedFor() {
        std::vector<int32_t> kinds;
        for (const auto& request : server.all<pt_ROLE_ReNew_REQ>()) kinds.push_back(request.kind);
        return kinds;
    }

    // Runs until the shown bar has ticked once more.
    void tick() {
        // The gas countdown serves as the clock: it is set to 100 and the wait ends as soon as it
        // has dropped. Starting that high also keeps gas from running out and adding a recovery
        // request of its own to those that a test counts.
        g_Player.gas = 0;
        g_Player.gasTime = 100;
        player.waitUntil([] { return g_Player.gasTime < 100; }, "a tick");
        settle();
    }
};

TEST_F(MainScene, BothBarsShowTheRoleAndFollowItsChanges) {
    logInAsVeteran();
    for (const auto* text : {"云中鹤", "168", "420/1680", "880000", "2000/2705", "4800/5310", "40/52"}) {
        EXPECT_TRUE(player.sees(text)) << text;
    }
    EXPECT_EQ(gaugeWidth("PlayerState/main_xue.png"), 85);
    shot("main_scene");

    openBuilding(player, "江湖学堂");
    EXPECT_FALSE(player.sees("云中鹤"));
    EXPECT_TRUE(player.sees("5000"));
    // A maximum of 0 is the edge case for the gauge: the text still reads 30/0, and the width
    // checked at the end must be 0. Both changes are made while the compact bar is up, so the full
    // bar has to show them when it returns.
    g_Player.changeBlood(30, 0);
    g_Player.changeLvl(169);
    EXPECT_TRUE(player.sees("30/0"));

    // With returning disabled the same close button must do nothing; the second tap, after
    // enabling it again, shows that the button itself works.
    screens().statusBars()->setReturnEnabled(false);
    player.tap("Common/close.png");
    EXPECT_EQ(screens().currentScreen(), ScreenId::FreshmanHelp);
    screens().statusBars()->setReturnEnabled(true);
    player.tap("Common/close.png");
    EXPECT_TRUE(player.sees("169"));
    EXPECT_EQ(gaugeWidth("PlayerState/main_xue.png"), 0);

    // The request gets no answer, so the player's screen has to open without one.
    server.ignore<pt_ROLE_GetRoleGrabMatch_REQ>();
    player.tap({60, 580});
    EXPECT_EQ(screens().currentScreen(), ScreenId::PlayerInfo);
}

TEST_F(MainScene, TheBarsStandInTheirPlaces) {
    logInAsVeteran();
    // Each button of the menu bar stands on its lower-left corner, the VIP button on its middle.
    const std::pair<const char*, Point> corners[] = {
        {"MainMenu/icon_message_normal.png", {14, 27}}, {"MainMenu/main_xiayou.png", {258, 7}},
        {"MainMenu/icon_package_normal.png", {352, 7}}, {"MainMenu/main_zhuangbei.png", {449, 7}},
        {"MainMenu/main_renwu.png", {551, 7}},          {"MainMenu/gm_message_normal.png", {654, 7}},
        {"MainMenu/main_zudui.png", {751, 7}},          {"MainMenu/main_paihangbang.png", {852, 221}},
        {"MainMenu/main_wulindahui.png", {855, 536}},   {"MainMenu/main_huodong.png", {650, 536}},
        {"MainMenu/icon_getreward.png", {755, 536}},    {"MainMenu/main_kaiguan.png", {857, 7}},
    };
    for (const auto& [picture, corner] : corners) {
        const engine::PictureItem* button = shownButton(picture);
        ASSERT_NE(button, nullptr) << picture;
        EXPECT_EQ(button->worldBounds().origin(), corner) << picture;
    }
    EXPECT_EQ(player.find(VipButton), Point(68, 518));

    // The full bar: small labels, the name and the growth in green, the gauges' texts on their own middles.
    EXPECT_EQ(shownPicture("PlayerState/top_bg.png")->worldBounds().origin(), Point(3, 508));
    const std::tuple<const char*, Point, bool> texts[] = {
        {"云中鹤", {128, 615}, true},   {"880000", {300, 615}, true},     {"168", {188, 594}, true},
        {"420/1680", {288, 594}, true}, {"2000/2705", {210, 571}, false}, {"4800/5310", {262, 545}, false},
        {"40/52", {360, 571}, false},
    };
    for (const auto& [text, place, fromLeft] : texts) {
        const Label* label = shownLabel(text);
        ASSERT_NE(label, nullptr) << text;
        const Rect bounds = label->worldBounds();
        // Left-aligned texts are compared by their left end and vertical middle, so the width of
        // the glyphs doesn't matter: "168" must begin at x = 188 with its middle at y = 594. The
        // gauges' texts are compared by their centre instead.
        EXPECT_EQ(fromLeft ? Point(bounds.x, bounds.center().y) : bounds.center(), place) << text;
        EXPECT_EQ(label->fontSize(), 12) << text;
    }
    EXPECT_EQ(shownLabel("云中鹤")->color(), Colors::Green);

    // The compact bar: its title on the middle of its background, the values larger, from their left ends.
    player.tap(PackageButton);
    const Label* title = shownLabel("背包");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::pair(centerOf(*title), title->fontSize()), std::pair(Point(480, 607), 32.f));
    const Label* silver = shownLabel("880000");
    EXPECT_EQ(Point(silver->worldBounds().x, silver->worldBounds().center().y), Point(90, 567));
    EXPECT_EQ(silver->fontSize(), 22);
}

TEST_F(MainScene, ThePackageHintBlinksWhetherTheBarIsFoldedOrNot) {
    logInAsVeteran();
    // The stage is set before the menu is left and entered again, since the hint is expected after
    // that entry.
    g_Player.guideStage = 9;
    player.tap(FoldSwitch);
    // The switches are made directly because the folded bar no longer offers the package button to
    // tap.
    screens().SwitchLayerWithId(ScreenId::MainMenu, ScreenId::Package);
    screens().SwitchLayerWithId(ScreenId::Package, ScreenId::MainMenu);
    settle();
    EXPECT_TRUE(blinks(Badge::Package));
    player.tap(FoldSwitch);
    EXPECT_TRUE(blinks(Badge::Package)) << "unfolding leaves the package hint alone";
    EXPECT_FALSE(player.sees("聊天")) << "the message button's caption is hidden";
}

TEST_F(MainScene, ARecoveryIsAskedForWhenItsCountdownRunsOut) {
    logInAsVeteran();
    g_Player.bloodTime = 0;
    g_Player.energy = g_Player.energyMax;
    g_Player.energyTime = 0;
    // Blood has run out and income is about to, while energy is full and so needs nothing although
    // its countdown is 0. That leaves kinds 1 and 4 in the list.
    g_Player.incomeTime = 1;
    tick();
    EXPECT_THAT(recoveriesAskedFor(), ElementsAre(1, 4));
    EXPECT_TRUE(player.sees("2270/2705"));

    server.forgetRequests();
    server.refuse<pt_ROLE_ReNew_REQ>("尚未到时");
    g_Player.energyTime = 0;
    // With no income to collect, its countdown may run out without a request, so only energy, kind
    // 2, is asked for.
    g_Player.income = 0;
    g_Player.incomeTime = 1;
    tick();
    EXPECT_THAT(recoveriesAskedFor(), ElementsAre(2));
    EXPECT_TRUE(player.sees("尚未到时"));
    // A refusal still restarts the countdown at its full interval; left at 0, it would ask again
    // on the next tick.
    EXPECT_EQ(g_Player.energyTime, session().config.energyInterval);

    // A pushed answer that carries role 2001 at level 3 must not overwrite the player's own
    // record, which stays at level 168.
    server.push(pt_ROLE_ReNew_RESP::id, RoleData_NET{.roleId = 2001, .level = 3});
    settle();
    EXPECT_EQ(g_Player.level, 168);
}

TEST_F(MainScene, TheTickKeepsTheEnergyBonusOutOfSightAndMarksTheUnspentPoints) {
    logInAsVeteran();
    // Both references are taken once and used across all the ticks, so the test also relies on the
    // panel and the mark outliving each redraw.
    const engine::Node& bar = screens().statusBars()->playerPanel();
    const engine::Node& mark = *bar.childByTag(StateBar::HeadMarkTag);
    // Reads the labels straight from the tree, because the player can't see them, and checks the
    // position of each on the way.
    const auto bonusLabels = [&] {
        std::vector<std::string> texts;
        for (const auto& child : bar.children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get());
                label && child->tag() == StateBar::BonusTag) {
                texts.push_back(label->text());
                EXPECT_EQ(label->position(), Point(223, 729));
            }
        }
        return texts;
    };
    // Two energy bonuses: each tick's labels replace the last tick's, and none piles up.
    session().bonuses = {{0, 2, 5}, {0, 1, 2}, {0, 1, 3}};
    tick();
    tick();
    tick();
    // Three ticks that each added their labels would leave six here instead of two. The first
    // bonus, with 2 in its middle field, gets no label.
    EXPECT_THAT(bonusLabels(), ElementsAre("x2", "x3"));
    EXPECT_FALSE(player.sees("x2"));
    EXPECT_TRUE(mark.hasActions());

    // Full energy removes the labels even though the session still holds the bonuses, and spending
    // the last upgrade point hides the mark.
    g_Player.energy = g_Player.energyMax;
    g_Player.upgradePoints = 0;
    tick();
    EXPECT_THAT(bonusLabels(), testing::IsEmpty());
    EXPECT_FALSE(mark.isVisible());
}

TEST_F(MainScene, TheHeadQueueStartsOneRoleATickAndGivesUpAfterThreeTries) {
    logInAsVeteran();
    // Without answers each request has to be repeated until the queue gives up on it. Forgetting
    // the earlier requests keeps those of the login out of the list below.
    server.ignore<pt_ROLE_GetRoleHead_REQ>();
    server.forgetRequests();
    // Role 3003 already has a stored picture and 3004 has the head "0", so both must leave the
    // queue without a request.
    session().headPaths[3003] = "PlayerState/default_logo.png";
    for (const GetHeadInfo& wanted : {GetHeadInfo{3001, "a"}, {3002, "b"}, {3003, "c"}, {3004, "0"}}) {
        session().headQueue[wanted.roleId] = wanted;
    }
    player.waitUntil([] { return session().headQueue.empty(); });
    std::vector<int32_t> asked;
    for (const auto& request : server.all<pt_ROLE_GetRoleHead_REQ>()) asked.push_back(request.targetRoleId);
    // The order fits one new role a tick with the waiting ones asked again: 3001, then 3001 and
    // 3002, then 3001 and 3002, then 3002 alone. Each of the two is asked for three times.
    EXPECT_THAT(asked, ElementsAre(3001, 3001, 3002, 3001, 3002, 3002));
}

TEST_F(MainScene, EachButtonOpensItsScreen) {
    const std::pair<const char*, ScreenId> buttons[] = {
        {"icon_message_normal", ScreenId::Message},
        {"main_xiayou", ScreenId::FriendList},
        {"icon_package_normal", ScreenId::Package},
        {"main_zhuangbei", ScreenId::Weapon},
        {"main_renwu", ScreenId::HelperPanel},
        {"main_huodong", ScreenId::HelperPanel},
        {"gm_message_normal", ScreenId::DaShiJian},
        {"main_zudui", ScreenId::BossTeamList},
        {"icon_shop_normal", ScreenId::BlackShop},
        {"main_paihangbang", ScreenId::HeroList},
        {"icon_bangzhuan_normal", ScreenId::UnionHeroList},
        {"icon_vip_normal", ScreenId::Vip},
        {"main_set", ScreenId::GameSet},
    };
    logInAsVeteran();
    for (const auto& [picture, target] : buttons) {
        player.tap(fmt::format("MainMenu/{}.png", picture));
        // The layer is compared, not just the screen's id, so the button must have brought up the
        // very layer built for its target.
        EXPECT_EQ(screens().currentLayer(), screens().built(target)) << picture;
        player.sees("Common/close.png") ? player.tap("Common/close.png") : player.tap({5, 300});  // or beside its box
        // The next button can be tapped only from the main menu, so a screen that didn't close
        // ends the test here.
        ASSERT_EQ(player.screen(), ScreenId::MainMenu) << picture;
    }
}

TEST_F(MainScene, TheBarFoldsAwayAndComesBack) {
    logInAsVeteran();
    // Remembered before folding, so that the bar can be shown to return to exactly this place.
    const Point home = player.find(PackageButton);
    player.tap(FoldSwitch);
    player.run(0.3f);
    EXPECT_FALSE(player.sees(PackageButton));
    EXPECT_FALSE(blinks(Badge::BigEvents));
    EXPECT_TRUE(player.sees(VipButton));

    // Leaving in mid-fold must not leave the bar deaf, and a badge must outlast the absence.
    screens().setMainMenuBlinkByTag(static_cast<int>(Badge::Messages));
    // The badge is now invisible although its blink was asked for, as in the dark half of a blink.
    // On returning it must still count as blinking.
    screens().find<MainMenuLayer>()->childByTag(static_cast<int>(Badge::Messages))->setVisible(false);
    // No time is run after this tap, unlike after the first one, so the next line leaves while the
    // bar is still unfolding.
    player.tap(FoldSwitch);
    screens().switchFromMainMenu(ScreenId::FreshmanHelp, "江湖学堂");
    player.tap("Common/close.png");
    EXPECT_EQ(player.find(PackageButton), home);
    EXPECT_TRUE(blinks(Badge::Messages));
    EXPECT_TRUE(blinks(Badge::BigEvents));
    player.tap(PackageButton);
    EXPECT_EQ(screens().currentScreen(), ScreenId::Package);
}

TEST_F(MainScene, NewsThatArrivedMeanwhileShowsOnReturning) {
    logInAsVeteran();
    EXPECT_TRUE(player.sees(RewardButton));
    player.tap(PackageButton);
    // All of this happens while the package screen is up; the menu has to take it up on the way
    // back, where the reward button goes once every reward has the value 2.
    for (auto& [id, reward] : session().rewardList) reward.value6 = 2;
    screens().setBigEventNews(false);
    // The second half arrives first. The text sent with 17 stays hidden until the one sent with 16
    // has come, and then both show, joined by a line break with 16's on top.
    screens().setUnionMsgToMainMenu("后半句", 17);
    player.tap("Common/close.png");
    EXPECT_FALSE(player.sees(RewardButton));
    EXPECT_FALSE(blinks(Badge::BigEvents));
    EXPECT_FALSE(player.sees("后半句"));

    player.tap(PackageButton);
    screens().setUnionMsgToMainMenu("前半句", 16);
    player.tap("Common/close.png");
    EXPECT_TRUE(player.sees("前半句\n后半句"));
}

TEST_F(MainScene, APlayerWithoutVipIsToldHowToGetIt) {
    logInAsVeteran();
    session().vip = ROLE_VipData_NET{.vipLevel = 0};
    player.tap(VipButton);
    EXPECT_TRUE(player.sees("消耗500元宝您将成为VIP1玩家"));
    EXPECT_EQ(screens().currentScreen(), ScreenId::MainMenu);
    shot("skip_prompt_two_codes");

    // Each of the two codes keeps its own place in the row of three; the third place stays empty.
    // The row stands 100 above the box's bottom edge, the places a quarter of the box's width and 10 apart.
    const Rect box = player.node("Common/popup_bg_b.png").bounds;
    const float row = box.y + 100;
    // The quarter is cut to a whole number before the subtraction: a box 402 wide would give 480 -
    // 100 - 10 = 370.
    EXPECT_EQ(player.find("去商店"), Point(480 - std::trunc(box.width / 4) - 10, row));
    EXPECT_EQ(player.find("不用了"), Point(480, row));
    EXPECT_FLOAT_EQ(drawnTextSize("去商店"), 24);
    // This spot lies to the right of both buttons, where nothing takes the tap, so the box must
    // stay open.
    player.tap({605, 160});
    EXPECT_TRUE(player.sees("您还不是VIP哦"));

    // From the main menu itself the shop opens at once.
    player.tap("去商店");
    EXPECT_FALSE(player.sees("您还不是VIP哦"));
    EXPECT_EQ(screens().currentScreen(), ScreenId::BlackShop);
}

TEST_F(MainScene, AGoToBoxOverAnotherScreenStillAsksAndLaysTheFriendListOverIt) {
    logInAsVeteran();
    player.tap(PackageButton);
    ASSERT_EQ(player.screen(), ScreenId::Package);
    // Clears the count, so that exactly one list request can be put down to the button tapped
    // below.
    server.forgetRequests();

    // The training room is not current, so neither switch happens, but the room's list is still asked for.
    screens().SkipPromptPopupShow(Shortage::SkillBook, ScreenId::Skill);
    settle();
    player.tap("去练功");
    EXPECT_EQ(player.screen(), ScreenId::Package);
    EXPECT_EQ(server.count<pt_ROLE_SkillGetList_REQ>(), 1);

    screens().SkipPromptPopupShow(Shortage::SkillBook, ScreenId::Skill);
    settle();
    // Unlike the training room, the friend list opens whichever screen is current, here over the
    // package.
    player.tap("去抢钱");
    EXPECT_EQ(player.screen(), ScreenId::FriendList);
    EXPECT_TRUE(player.sees("好友数:20"));
}

TEST_F(MainScene, ANewcomerSeesOnlyTheFirstButtons) {
    logInAsNewcomer();
    EXPECT_TRUE(player.sees(RewardButton));
    EXPECT_FALSE(player.sees(VipButton));
    EXPECT_FALSE(player.sees("MainMenu/main_wulindahui.png"));
    // A role without a head of its own shows the default one, in the bar's frame and wholly on the screen.
    const engine::Sprite* head = shownPicture("PlayerState/default_logo.png");
    ASSERT_NE(head, nullptr);
    const Rect bounds = head->worldBounds();
    // The centre is given in terms of the picture's own width, so the check holds for whatever
    // size the head is drawn at; only the height of 596 is fixed.
    EXPECT_EQ(bounds.center(), Point(bounds.width / 2 - 2, 596));
    EXPECT_LE(bounds.y + bounds.height, ScreenSize.height);
    player.waitFor("先看看收到什么礼物吧");
    shot("main_scene_newcomer");

    // A later redraw shows the default weapon for a head without a picture, an empty one too.
    screens().updataOwnHead("");
    EXPECT_FALSE(player.sees("PlayerState/default_logo.png"));
    EXPECT_TRUE(player.sees("Weapon/default_weapon.png"));
}

TEST_F(MainScene, TheBackKeyAsksBeforeQuittingUnlessTheSdkDoes) {
    logInAsVeteran();
    player.back();
    EXPECT_TRUE(player.sees("少侠这就要离开江湖了吗？"));
    player.tap("取消");
    // Gives a quit that was merely delayed the time to show itself before the next line rules it
    // out.
    player.run(1);
    EXPECT_FALSE(java.called("destory"));

    // For this platform the back key goes straight to the Java side, and the game's own question,
    // with its cancel button, must not appear.
    java.platformId = PlatformId::ReportsRole;
    player.back();
    EXPECT_TRUE(java.called("destory"));
    EXPECT_FALSE(player.sees("取消"));
}

}  // namespace
}  // namespace bxxl
