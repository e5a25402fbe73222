/*
 * Opens the game's boxes, overlays and settings on a bare stage, touches them and checks what
 * closes, which callback runs and what the touch reaches. Several tests put a button beneath the
 * box and count its taps, which shows whether a touch got through. Others read global player
 * state, such as the guide step, so they set it before they open anything.
 */
#include "character/player_attribute.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "tests/support/bare_stage.h"
#include "ui/settings/game_set_layer.h"
#include "ui/settings/sound_play.h"

namespace bxxl {
namespace {

using testing::ElementsAre;

class Boxes : public BareStage {
protected:
    // A button under whatever the test opens.
    void addButtonBeneath(Point position) {
        stage().addTextButton("下面", position, [this] { ++tapsBeneath; });
    }

    int tapsBeneath = 0;
};

TEST_F(Boxes, AnUnansweredRequestTimesOutAndALateAnswerIsHarmless) {
    addButtonBeneath({200, 200});
    bool succeeded = false;
    screens().showLoading([&] { succeeded = true; });
    player.tap({200, 200});
    shot("wait_overlay");
    // The limit is 15 seconds: after 14 the overlay, popup 87, is still the only one open, and one
    // second more brings the prompt.
    player.run(14);
    EXPECT_THAT(screens().openPopups(), ElementsAre(87));
    player.run(1);
    shot("prompt");
    // The late answer. The request has already been given up, so its success callback must not
    // run, nor may the prompt vanish.
    screens().disMissLoading();
    player.tap("网络超时，请稍后再试！");
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(tapsBeneath, 0);
    EXPECT_TRUE(screens().openPopups().empty());
}

TEST_F(Boxes, TheWaitOverlayRunsOnlyTheCallbackOfItsFirstSetFlag) {
    struct Case {
        bool twoFlags, success, failure;
        const char* expected;
    };
    // With one flag, false runs nothing, even though a failure callback was given. With two flags
    // success is looked at first, so true and true run "s" alone. The overlay closes in all five
    // cases.
    for (const Case c : {Case{false, true, false, "s"}, Case{false, false, false, ""}, Case{true, true, true, "s"},
                         Case{true, false, true, "f"}, Case{true, false, false, ""}}) {
        std::string ran;
        screens().showLoading([&] { ran += "s"; }, [&] { ran += "f"; });
        c.twoFlags ? screens().disMissLoading(c.success, c.failure) : screens().disMissLoading(c.success);
        EXPECT_EQ(ran, c.expected) << c.twoFlags << c.success << c.failure;
        EXPECT_TRUE(screens().openPopups().empty());
    }
}

TEST_F(Boxes, AButtonBuiltAfterAPopupStillLiesUnderIt) {
    // The popup is opened first and the button added afterwards, so popups must lie above the
    // stage whatever the order of building.
    screens().popupPrompt("提示");
    addButtonBeneath({100, 100});
    player.tap({100, 100});
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(Boxes, AScrollingPromptClosesOnlyFromOutside) {
    std::string gains;
    // Thirty lines give the prompt something to scroll.
    for (int line = 0; line < 30; ++line) gains += fmt::format("获得宝物{}\n", line);
    screens().popupPrompt(gains, PromptMode::Scrolling);
    player.drag(ScreenCenter, ScreenCenter + Point{0, 80});
    // A drag and a tap inside leave popup 86 open; only the touch near the corner closes it.
    player.tap(ScreenCenter);
    shot("prompt_scrolling");
    EXPECT_THAT(screens().openPopups(), ElementsAre(86));
    player.tap({20, 20});
    EXPECT_TRUE(screens().openPopups().empty());
}

TEST_F(Boxes, TheTwoButtonBoxReportsItsButtonButNotATouchOutside) {
    std::vector<int> choices;
    const auto ask = [&] {
        screens().popMsgTwoBtn([&](int choice) { choices.push_back(choice); }, "花费元宝刷新吗？");
    };
    ask();
    shot("two_button_box");
    EXPECT_EQ(player.find("确定"), Point(380, 270));
    EXPECT_EQ(player.find("返回"), Point(580, 270));
    player.tap("返回");
    ask();
    player.tap({20, 20});
    ask();
    player.tap("确定");
    // Three boxes but two reports: the second button gives 2, the touch outside gives nothing, and
    // the first button gives 1.
    EXPECT_THAT(choices, ElementsAre(2, 1));
}

TEST_F(Boxes, TheDescriptionBoxesCloseOnAnyTouch) {
    // A school outside the known range, which the box has to cope with.
    g_Player.school = 99;
    screens().popupPointDesc(2);
    shot("point_description");
    player.tap(ScreenCenter);
    screens().popupMapDesc("等级达到20级后可以前往扬州", 2);
    shot("map_description");
    // The box is 360x170 before its stretch to 468x255.
    EXPECT_EQ(player.node("等级达到20级后可以前往扬州").at, Point(480, 300));
    EXPECT_EQ(player.node("等级达到20级后可以前往扬州").size.width, 320);
    EXPECT_EQ(player.node("新场景解锁 获得升级礼包2").at, Point(320, 232.5f));
    EXPECT_EQ(player.node("新场景解锁 获得升级礼包2").color, Colors::Green);
    // Touching the text closes the box as well. The empty list afterwards also shows that the
    // first box went with its own tap.
    player.tap("新场景解锁 获得升级礼包2");
    EXPECT_TRUE(screens().openPopups().empty());
}

TEST_F(Boxes, TheGuideMaskPassesOnlyTouchesInItsHole) {
    addButtonBeneath({200, 200});
    // The hole runs from 190 to 210 both ways, so 211 falls just outside it and 209 just inside.
    screens().addShieldinglayer({190, 190, 20, 20});
    shot("guide_mask");
    player.tap({211, 200});
    EXPECT_EQ(tapsBeneath, 0);
    player.tap({209, 200});
    EXPECT_EQ(tapsBeneath, 1);

    // An empty rectangle leaves no hole: the button is out of reach, and the picture that goes
    // with a hole is not shown.
    screens().addShieldinglayer({});
    player.tap({200, 200});
    EXPECT_EQ(tapsBeneath, 1);
    EXPECT_FALSE(player.sees("Logopic/help_3.png"));
}

TEST_F(Boxes, ABubbleMovesTheGuideOnOnlyInItsOwnSteps) {
    // The step, the text shown for it and the step after the tap. Only 39 moves on, to 40; at 101
    // and 217 the bubble closes and the step stays.
    for (const auto& [step, text, next] : {std::tuple{39, "您的装备属性提升了", 40},
                                           {101, "恭喜您获得绿色晶石", 101},
                                           {217, "恭喜您已经基本掌握江湖学堂", 217}}) {
        // Set before the bubble opens, since the step decides its text.
        g_Player.guideStep = step;
        screens().popupNewComerGuide();
        shot(fmt::format("guide_bubble_{}", step));
        player.tap(text);
        EXPECT_EQ(g_Player.guideStep, next);
        EXPECT_TRUE(screens().openPopups().empty());
    }
}

TEST_F(Boxes, TheFirstLevelUpLeadsToTheAdviceOnPoints) {
    g_Player.guideStep = 32;
    g_Player.level = 2;
    screens().popupUpLvlGuide();
    shot("level_up_banner");
    const auto level = player.node("2");
    EXPECT_EQ(level.fontSize, 20);
    EXPECT_EQ(level.color, Colors::Green);
    player.tap(ScreenCenter);
    EXPECT_TRUE(player.sees("5种属性可供选择提升"));
}

TEST_F(Boxes, TheSettingsSurviveARestartAndCanBeReset) {
    stage().add<GameSetLayer>();
    // Music has to be playing, or the empty name below would prove nothing about the switch.
    SoundPlay::MainBackSoundPlay();
    player.tap("Common/gameset_btn_on.png", 0);
    EXPECT_EQ(engine::audio().currentMusic(), "");
    shot("settings");

    restart();
    // Read back from what was saved: the switch that was turned off stays off, and its neighbour
    // is untouched.
    EXPECT_FALSE(screens().openSoundBack);
    EXPECT_TRUE(screens().openSoundEffect);
    screens().releaseAll();
    stage().add<GameSetLayer>();
    player.tap("Common/chongzhi_normal.png");
    EXPECT_EQ(engine::audio().currentMusic(), "sound/jianghukuai.mp3");
    // The reset turns all three switches on again, besides starting the music.
    EXPECT_EQ(player.count("Common/gameset_btn_on.png"), 3u);
}

TEST_F(Boxes, TheSlidingSwitchesTakeEffectWhenTheKnobArrives) {
    stage().add<SetScrollLayer>();
    player.tap("Common/gameset_btn_on.png", 2);
    // The knob needs a moment to slide, and the setting changes only when it is there. Both the
    // live flag and the stored value must follow.
    player.run(0.2f);
    EXPECT_FALSE(screens().isOpenAnimation);
    EXPECT_FALSE(LayerManage::getGameSetFile(GameSetting::Animation));
}

}  // namespace
}  // namespace bxxl
