/*
 * Tests how the player that drives the game picks a target, when it refuses to tap, and how it
 * drags, types and waits. Buttons note a name in `pressed` when they are triggered, so a test sees
 * which one really got the touch. Curtain plays the part of a popup that keeps touches from what
 * lies beneath, and failureOfTap() turns a refusal into text to match.
 */
#include "engine/text_field.h"
#include "tests/tools/driver/stage.h"

namespace bxxl::driver {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Curtain : public Layer {
public:
    explicit Curtain(int priority = MenuPriority) { enableTouch(priority, TouchMode::Modal); }
};

class DriverPlayer : public Stage {
protected:
    std::string failureOfTap(std::string_view target) {
        try {
            player.tap(target);
        } catch (const Stuck& stuck) {
            return stuck.what();
        }
        // No expectation matches this sentence, so a tap that wrongly succeeds shows up in the
        // failure message.
        return "the tap went through";
    }
};

TEST_F(DriverPlayer, PrefersAWholeTextAndThenTheFrontmost) {
    addButton(*screen, "购买", {100, 100}, "back");
    addButton(*screen, "购买", {300, 100}, "front");
    addButton(*screen, "确定购买吗", {500, 100}, "sentence");
    // Two buttons match in full and the later one lies in front. The sentence is further in front
    // still, but it only contains the word.
    player.tap("购买");
    // Nothing reads exactly like this, so the button that contains it is taken.
    player.tap("确定");
    EXPECT_THAT(pressed, ElementsAre("front", "sentence"));
}

TEST_F(DriverPlayer, ChoosesAmongRowsByIndexOrByNeighbour) {
    addButton(*screen, "使用", {800, 200}, "bottom");
    addButton(*screen, "使用", {800, 303}, "top right");
    addButton(*screen, "使用", {600, 300}, "top left");
    addLabel(*screen, "金创药", {400, 215});
    // Indexes run from the top row down and from left to right within a row. Heights 303 and 300
    // count as one row, or "top right" would come first.
    for (const size_t index : {0, 1, 2}) player.tap("使用", index);
    // The label at height 215 goes with the button at 200, though "top left" is nearer in a
    // straight line: sharing a row counts for more than distance.
    player.tapNear("使用", "金创药");
    EXPECT_THAT(pressed, ElementsAre("top left", "top right", "bottom", "bottom"));
    EXPECT_THROW(player.tap("使用", 3), Stuck);

    const auto card = add<Node>(*screen, {});
    addLabel(*card, "大还丹", {600, 350});
    addButton(*card, "使用", {600, 550}, "card");
    // The "top left" button is only 50 from this label and the card's own is 200 away, yet the
    // card's wins because it shares the label's parent.
    player.tapNear("使用", "大还丹");
    EXPECT_EQ(pressed.back(), "card");

    addButton(*add<Curtain>(*screen, {}), "使用", {400, 100}, "popup");
    // As the lowest button this one would come last in reading order; it gets index 0 because
    // those under the curtain do not count.
    player.tap("使用", 0);
    EXPECT_EQ(pressed.back(), "popup");
}

TEST_F(DriverPlayer, FailsOnATargetOutOfReachAndSaysWhatIsThere) {
    addButton(*screen, "beyond", {1100, 100}, "beyond");
    addButton(*screen, "hidden", {100, 100}, "hidden")->setVisible(false);
    addButton(*screen, "grey", {100, 200}, "grey")->setEnabled(false);
    const auto list = add<Layer>(*screen, {});
    list->setClip(Rect(0, 300, 960, 100));
    // The centre lies 5 below the clip's lower edge at 300, so the button is partly in sight but
    // cannot be tapped at its middle. The one at height 100 is outside altogether.
    addButton(*list, "peeking", {400, 295}, "peeking");
    addButton(*list, "below", {400, 100}, "below");

    EXPECT_THAT(failureOfTap("beyond"), AllOf(HasSubstr("off the screen"), HasSubstr(R"(Texts: "grey" "peeking")")));
    EXPECT_THAT(failureOfTap("hidden"), HasSubstr("not shown"));
    EXPECT_THAT(failureOfTap("grey"), HasSubstr("disabled"));
    EXPECT_THAT(failureOfTap("peeking"), HasSubstr("clipped away"));
    EXPECT_THAT(failureOfTap("below"), HasSubstr("clipped away"));
    EXPECT_THROW(player.tap({-1, 5}), Stuck);
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_TRUE(player.sees("peeking"));
    EXPECT_FALSE(player.sees("below"));
}

TEST_F(DriverPlayer, FailsOnACoveredTargetWithoutPressingWhatCoversIt) {
    addButton(*screen, "button", {100, 100}, "button");
    addLabel(*screen, "row", {300, 100});
    addLabel(*screen, "name", {500, 100});
    // This button sits exactly over the label "name", so a careless tap on the label would press
    // it.
    addButton(*add<Curtain>(*screen, {}), "close", {500, 100}, "close");

    for (const char* target : {"button", "row", "name"}) {
        EXPECT_THAT(failureOfTap(target), AllOf(HasSubstr("covered by"), HasSubstr("Curtain"))) << target;
    }
    EXPECT_FALSE(player.tryTap("button"));
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(DriverPlayer, FailsOnAButtonThatALayerBeneathRobsOfItsTouch) {
    // The curtain is added first and so lies beneath the button, but its lower priority number
    // gives it the touch first.
    add<Curtain>(*screen, {}, MenuPriority - 1);
    addButton(*screen, "button", {100, 100}, "button");
    EXPECT_THAT(failureOfTap("button"), HasSubstr("lost the touch"));
}

TEST_F(DriverPlayer, TapsATextWhoseTouchGoesToItsOwnScreen) {
    class Notice : public Curtain {
        bool onTouchBegan(const Touch&) override {
            removeFromParent();
            return true;
        }
    };
    addLabel(*screen, "tavern", {100, 100});
    // The label takes no touch itself. The menu area around it does, and since both belong to the
    // same screen the tap is allowed.
    add<MenuItem>(*add<Menu>(*screen, {}), {100, 100}, noting("area"))->setSize({80, 80});
    addLabel(*add<Notice>(*screen, {}), "notice", {400, 300});

    // The notice has to go first, because its curtain covers the tavern; it removes itself when
    // touched.
    player.tap("notice");
    player.tap("tavern");
    EXPECT_THAT(pressed, ElementsAre("area"));
}

TEST_F(DriverPlayer, KnowsAButtonByItsNormalPictureWhateverItShows) {
    player.shot(folder.path() / "normal.png");
    // The content does not matter here, so one screenshot serves as both pictures.
    std::filesystem::copy(folder.path() / "normal.png", folder.path() / "selected.png");
    add<PictureItem>(*screen, {480, 320}, ButtonPictures{"normal.png", "selected.png"}, noting("tab"))
        ->setSelected(true);

    EXPECT_THAT(player.pictures(), ElementsAre("selected.png"));
    player.tap("normal.png");
    EXPECT_THAT(pressed, ElementsAre("tab"));
}

TEST_F(DriverPlayer, DragsAndTypes) {
    class Sheet : public Curtain {
        void onTouchMoved(const Touch& touch) override { setPosition(position() + touch.delta()); }
    };
    const auto sheet = add<Sheet>(*screen, {});
    player.drag({100, 100}, {100, 340});
    EXPECT_NEAR(sheet->position().y, 240, 0.01);

    const auto field = add<TextField>(*screen, {100, 100}, "", 24.f);
    // Without a field that holds the keyboard the typing must fail rather than vanish.
    EXPECT_THROW(player.type("lost"), Stuck);
    field->attachKeyboard();
    // The backspace removes one whole character, not one byte, so 令狐葱 becomes 令狐 and then 令狐冲. The
    // line break gives the keyboard up.
    player.type("令狐葱\b冲\n");
    EXPECT_EQ(field->text(), "令狐冲");
    EXPECT_FALSE(field->hasKeyboard());
}

TEST_F(DriverPlayer, WaitsForTwentySecondsAndNoLonger) {
    screen->scheduleOnce("soon", 19, [this] { addLabel(*screen, "soon", {100, 100}); });
    screen->scheduleOnce("late", 41, [this] { addLabel(*screen, "late", {100, 200}); });
    player.waitFor("soon");
    // This wait starts at about 19 s and gives up at about 39 s, before the label comes at 41 s;
    // the two seconds that follow bring it in.
    EXPECT_THROW(player.waitFor("late"), Stuck);
    player.run(2);
    EXPECT_TRUE(player.sees("late"));
}

}  // namespace
}  // namespace bxxl::driver
