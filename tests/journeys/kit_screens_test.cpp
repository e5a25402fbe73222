/*
 * Checks the settings, the help and rules texts, the screens that slide in and the guide bubble
 * against exact places, sizes and fonts. The fixture launches the game before each test, so a test
 * begins by choosing the role to log in as. Places count upwards from the bottom of the screen, so
 * lower rows have smaller heights. Expected values are the layout itself, and moving a control
 * means changing them here.
 */
#include "character/player_attribute.h"
#include "platform/channels.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

class KitScreens : public Journey {
protected:
    void SetUp() override { launch(); }
};

TEST_F(KitScreens, TheSettingsSwitchesStandInTheirRowsAndAreKept) {
    logInAsVeteran();
    // Set before the settings open, so that the screen is built with this channel's two extra
    // buttons.
    java.channelId = ChannelId::PayByRole;
    player.tap("MainMenu/main_set.png");
    shot("settings");
    // Each row gives the caption's height, then the switch's. Captions are 100 apart but switches
    // 112, so the switch is 28 below its caption in the first row, 40 in the second and 52 in the
    // third.
    const std::tuple<const char*, float, float> rows[] = {{"音乐", 448, 420}, {"音效", 348, 308}, {"动画", 248, 196}};
    const auto switches = player.nodes("Common/gameset_btn_on.png");
    // The loop indexes three switches, so a shorter list has to stop the test first.
    ASSERT_EQ(switches.size(), 3u);
    for (size_t row = 0; row < 3; ++row) {
        const auto& [caption, captionY, switchY] = rows[row];
        EXPECT_EQ(player.node(caption).at, Point(330, captionY)) << caption;
        EXPECT_EQ(player.node(caption).fontSize, 28);
        EXPECT_EQ(switches[row].at, Point(480, switchY)) << caption;
    }

    // Tapped by place because all three switches share one picture; 308 is the height of the
    // second, the sound effects.
    player.tap(Point{480, 308});
    EXPECT_FALSE(LayerManage::getGameSetFile(GameSetting::Effect));
    EXPECT_EQ(player.node("Common/gameset_btn_off.png").at, Point(480, 308));
    // This button turns the effects back on, both in the stored setting and on the screen.
    player.tap("Common/chongzhi_normal.png");
    EXPECT_TRUE(LayerManage::getGameSetFile(GameSetting::Effect));
    EXPECT_EQ(player.nodes("Common/gameset_btn_on.png").size(), 3u);
    // A channel with a user centre of its own adds two standard buttons below the captions.
    const std::pair<const char*, Point> extras[] = {{"个人中心", {380, 148}}, {"充值", {380, 48}}};
    for (const auto& [caption, at] : extras) {
        EXPECT_EQ(player.node(caption).at, at) << caption;
        EXPECT_EQ(player.node(caption).fontSize, 20) << caption;
    }
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(KitScreens, TheHelpScreenListsItsTopicsBesideTheText) {
    logInAsVeteran();
    openBuilding(player, "江湖学堂");
    const char* captions[] = {"经验",     "银两", "武器装备", "贡献值", "积分",
                              "武林大会", "帮战", "比武招亲", "副本",   "兑换"};
    // Topics are 51 apart from 504 downwards, so the tenth is at 504 - 459 = 45. The row advances
    // inside the check, which must therefore run once per caption.
    for (int row = 0; const char* caption : captions) {
        EXPECT_EQ(player.node(caption).at, Point(79, 504 - 51 * row++)) << caption;
    }
    EXPECT_EQ(player.node("LittleHelper/LittleHelperbg1.png").size, Size(807, 510));
    EXPECT_EQ(player.node("LittleHelper/LittleHelperbg.png").at, Point(543, 275));

    player.tap("帮战");
    shot("help_topics");
    const auto text = player.node("开始时间");
    EXPECT_EQ(text.at, Point(194, 508)) << "the text hangs from the panel's top";
    EXPECT_EQ(text.size.width, 720) << "and ends at its right edge";
    // Choosing a topic replaces the text shown before instead of adding to it.
    EXPECT_FALSE(player.sees("1:等级提升需要一定经验；"));
}

TEST_F(KitScreens, AShortRulesTextStaysWhereItIsWhenDragged) {
    logInAsVeteran();
    player.tap("MainMenu/main_zudui.png");
    player.tap("帮助");
    EXPECT_EQ(player.screen(), ScreenId::Help);
    EXPECT_FALSE(player.sees("Common/close.png")) << "the compact bar's close would leave the rules on the scene";
    shot("rules_help");
    const Point top = player.node("挑战怪物").at;
    EXPECT_EQ(top, Point(480, 630));
    EXPECT_EQ(player.node("挑战怪物").size.width, 920);
    EXPECT_TRUE(player.node("挑战怪物").bold) << "the rules are in Verdana-Bold";
    player.drag({480, 300}, {480, 500});
    // The place must match exactly after a drag of 200 upwards.
    EXPECT_EQ(player.node("挑战怪物").at, top);
    // The screen's own return goes back to the team list it was opened from, not to the main menu.
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::BossTeamList);
}

// These have no return of their own, so they bring the compact bar and its close button, under their title.
TEST_F(KitScreens, EachScreenThatSlidesInWithoutAReturnIsLeftByTheCompactBar) {
    logInAsVeteran();
    using Entry = void (LayerManage::*)();
    // Member pointers let one loop enter each screen directly, without finding its building on the
    // map.
    const std::pair<Entry, const char*> entries[] = {
        {&LayerManage::sceneToChallenge, "挑战"},       {&LayerManage::sceneToYuchi, "浴池"},
        {&LayerManage::sceneToCouldattic, "云水阁"},    {&LayerManage::sceneToGoldattic, "藏金阁"},
        {&LayerManage::sceneToPuppet, "木人巷"},        {&LayerManage::sceneToLocalRingList, "龙虎榜"},
        {&LayerManage::sceneToSpouseJoust, "比武招亲"}, {&LayerManage::sceneToBlackShop, "商店"}};
    for (const auto& [enter, title] : entries) {
        (screens().*enter)();
        settle();
        // A second entry while the screen is shown must not slide it away from itself.
        (screens().*enter)();
        settle();
        // A screen that did not open would leave nothing for the close button below to leave, so
        // the test ends here.
        ASSERT_NE(player.screen(), ScreenId::MainMenu) << title;
        EXPECT_TRUE(screens().isAttached(player.screen())) << title;
        EXPECT_EQ(player.node("Common/close.png").at, Point(927, 607)) << title;
        EXPECT_TRUE(player.sees(title)) << title;
        player.tap("Common/close.png");
        EXPECT_EQ(player.screen(), ScreenId::MainMenu) << title;
        // The main menu's icons must be back in view too, which the current screen's id alone does
        // not show.
        EXPECT_TRUE(player.sees("MainMenu/icon_package_normal.png")) << title;
    }
}

TEST_F(KitScreens, TheGuideBubbleSpeaksBesideItsFigure) {
    logInAsNewcomer();
    // Waits for the bubble itself instead of a fixed time, since it opens without a tap.
    player.waitUntil([] { return screens().popupAt(Slot::GuideBubble) != nullptr; }, "the guide bubble");
    EXPECT_EQ(player.node("Logopic/guide_bg.png").at, Point(480, 206));
    EXPECT_EQ(player.node("少侠").at, Point(380, 336));
    EXPECT_EQ(player.node("少侠").color, Colors::White);
    const auto words = player.node("欢迎来到碧霄行录");
    EXPECT_EQ(words.at, Point(604, 278));
    EXPECT_EQ(words.size, Size(350, 98));
    EXPECT_EQ(words.fontSize, 20);
    EXPECT_EQ(words.font, "Verdana");
    EXPECT_FALSE(words.bold);

    // A town's bubble stands beside its own figure, its words still on the screen.
    screens().closeNewComerGuide();
    // The step is changed while no bubble is open, so the popup that follows is built for the
    // town's step.
    g_Player.guideStep = 217;
    screens().popupNewComerGuide();
    const auto figure = player.node("Roulette/bxxl_nv.png");
    EXPECT_EQ(figure.at, Point(480, 206));
    const auto title = player.node("少侠");
    // The title is placed from the figure's left edge, so it moves with the figure's width. A left
    // edge at 140 would put it at 380, as in the first bubble.
    EXPECT_EQ(title.at, Point(figure.bounds.x + 240, 336));
    EXPECT_FALSE(player.sees("Logopic/guide_box.png"));
    const auto townWords = player.node("恭喜您已经基本掌握江湖学堂");
    // The words keep the first bubble's distance from the title, 604 - 380 = 224.
    EXPECT_EQ(townWords.at, Point(title.at.x + 224, 278));
    EXPECT_LE(townWords.bounds.right(), 960);
}

}  // namespace
}  // namespace bxxl
