/*
 * Checks who receives touches, keys and typed text. Layers register with a priority and a mode,
 * and the director offers each touch in that order until one takes it; buttons, message boxes and
 * text fields build on this. The listeners and buttons write their names into one shared log, so
 * its order and gaps tell where the input went. The text field tests type through the director,
 * which passes text to the field holding the keyboard.
 */
#include <gmock/gmock.h>

#include "engine/menu.h"
#include "engine/message_box.h"
#include "engine/text_field.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the touches it sees through to their end, and the keys it gets.
struct Listener : Layer {
    // Keeps a reference to the log, which therefore has to outlive the layer.
    Listener(std::string called, std::vector<std::string>& log) : name(std::move(called)), heard(log) {}

    void onTouchEnded(const Touch&) override { heard.push_back(name); }
    void onTouchCancelled(const Touch&) override { heard.push_back(name + " cancelled"); }
    bool onKey(Key) override {
        heard.push_back(name + " key");
        return true;
    }

    std::string name;
    std::vector<std::string>& heard;
};

struct EngineInput : EngineFixture {
    static constexpr Point OnButton{100, 100};

    // The log is destroyed before the base fixture, so the director closes here first, while
    // layers that are told of a cancelled touch can still write to it.
    ~EngineInput() override { director().close(); }

    std::shared_ptr<Listener> listener(const std::string& name, int priority, TouchMode mode) {
        auto layer = add<Listener>(scene(), name, heard);
        layer->enableTouch(priority, mode);
        return layer;
    }

    std::shared_ptr<MenuItem> button(Node& parent, const std::string& name = "button") {
        auto item = add<MenuItem>(parent, [this, name] { heard.push_back(name); });
        item->setSize({100, 100});
        item->setPosition(OnButton);
        return item;
    }

    std::vector<std::string> heardOfTap(Point location = OnButton) {
        tap(location);
        // Empties the log as it hands it over, so that each expectation sees its own tap, along
        // with anything logged since the last one.
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(EngineInput, LowerPrioritiesComeFirstThenLaterArrivalsUntilOneSwallows) {
    listener("never", 1, TouchMode::Share);
    listener("swallower", 0, TouchMode::Swallow);
    listener("low", -5, TouchMode::Share);
    listener("later", 0, TouchMode::Share);
    // It would come first and take the touch, but hidden layers are passed over.
    listener("hidden", -9, TouchMode::Swallow)->setVisible(false);
    // At equal priority the later arrival goes first. The swallower then ends the round before
    // priority 1 is reached.
    EXPECT_THAT(heardOfTap(), ElementsAre("low", "later", "swallower"));
}

TEST_F(EngineInput, AModalPopupShutsOutWhatLiesBeneathButNotItsOwnButtons) {
    const auto screen = add<Node>(scene());
    const auto popup = listener("popup", MenuPriority, TouchMode::Modal);
    // Coming later would normally put this button ahead, but it lies outside the modal popup and
    // hears nothing.
    button(*screen, "added beneath later");
    EXPECT_THAT(heardOfTap(), ElementsAre("popup"));
    button(*popup);
    EXPECT_THAT(heardOfTap(), ElementsAre("button"));
    // Moving the popup to another priority must not put it ahead of its own buttons.
    popup->enableTouch(-130, TouchMode::Modal);
    EXPECT_THAT(heardOfTap(), ElementsAre("button"));
}

TEST_F(EngineInput, AMenuGivesItsItemsItsPriorityAndSwitchesThemOff) {
    const auto menu = add<Menu>(scene(), -120);
    button(*menu);
    // One step ahead of the menu's -120, it takes the tap before the button; moved to -1 it comes
    // after.
    const auto above = listener("above", -121, TouchMode::Swallow);
    EXPECT_THAT(heardOfTap(), ElementsAre("above"));
    above->enableTouch(-1);
    EXPECT_THAT(heardOfTap(), ElementsAre("button"));
    menu->setEnabled(false);
    EXPECT_THAT(heardOfTap(), ElementsAre("above"));
}

TEST_F(EngineInput, AButtonIgnoresTouchesThatAreClippedOrEndOutside) {
    const auto window = add<Node>(scene());
    window->setClip(Rect(0, 0, 120, 640));
    button(*window);
    // A press that ends off the button does not count. The next check covers this too, as the log
    // is not emptied in between.
    drag(OnButton, {100, 300});
    // This tap lies beyond the clip's right edge at 120.
    EXPECT_THAT(heardOfTap({140, 100}), IsEmpty());
    drag(OnButton, {100, 130});
    EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(EngineInput, AButtonInAListSharesWithTheListAloneAndLetsGoOfADrag) {
    const auto list = listener("list", 0, TouchMode::Swallow);
    list->setScrolls(true);
    button(*list);
    // Stands before the list, at -1 against 0, and swallows; still the button passes its touch
    // straight to the list and the map hears nothing.
    listener("map", -1, TouchMode::Swallow);
    EXPECT_THAT(heardOfTap(), ElementsAre("button", "list"));
    // The same drag counts as a press outside a list, as in the test above; inside one it belongs
    // to scrolling and the button gives it up.
    drag(OnButton, {100, 130});
    EXPECT_THAT(heard, ElementsAre("list"));
}

TEST_F(EngineInput, ALayerThatLeavesDuringATouchIsToldItWasCancelled) {
    const auto layer = listener("layer", 0, TouchMode::Swallow);
    director().touchBegan(OnButton);
    layer->removeFromParent();
    // The layer was told when it left, so the rest of the touch must not reach it.
    director().touchMoved({0, 0});
    director().touchEnded({0, 0});
    EXPECT_THAT(heard, ElementsAre("layer cancelled"));
}

TEST_F(EngineInput, APictureButtonShowsItsStateAndKeepsItsFace) {
    paint("normal.png", {40, 40}, Colors::White);
    paint("pressed.png", {40, 40}, Colors::Red);
    const auto item = add<PictureItem>(scene(), ButtonPictures{"normal.png", "pressed.png"}, Callback());
    item->setPosition(OnButton);
    // The face is not among the children, so clearing them must leave the button drawn.
    item->removeAllChildren();
    director().touchBegan(OnButton);
    EXPECT_EQ(colorAt(OnButton), Colors::Red);
    director().touchEnded(OnButton);
    EXPECT_EQ(colorAt(OnButton), Colors::White);

    item->setEnabled(false);
    listener("beneath", 0, TouchMode::Swallow);
    // A disabled button is dimmed, neither black nor full white, and lets touches through. Its two
    // pictures are enough: nothing missing is asked for.
    EXPECT_THAT(colorAt(OnButton).g, testing::AllOf(testing::Gt(50), testing::Lt(200)));
    EXPECT_THAT(heardOfTap(), ElementsAre("beneath"));
    EXPECT_THAT(textures().missing(), IsEmpty());
}

TEST_F(EngineInput, ATextButtonGrowsWithItsText) {
    const auto item = add<LabelItem>(scene(), make<Label>("一", 20), [this] { heard.push_back("text"); });
    item->setPosition(OnButton);
    EXPECT_THAT(heardOfTap({135, 100}), IsEmpty());
    // Four characters of 20 reach x = 135, which one did not; the touch area follows the text
    // without being set again.
    item->label().setText("一二三四");
    EXPECT_THAT(heardOfTap({135, 100}), ElementsAre("text"));
}

TEST_F(EngineInput, AChoiceBoxTakesAllInputUntilItIsAnswered) {
    listener("screen", -130, TouchMode::Swallow);
    const std::vector<std::pair<Callback, BoxChoice>> answers{
        {[] {
             tap({350, 270});
         },
         BoxChoice::Confirmed},
        {[] {
             tap({610, 270});
         },
         BoxChoice::Cancelled},
        {[] { director().pressKey(Key::Back); }, BoxChoice::Dismissed}};
    for (const auto& [answer, choice] : answers) {
        // The second box takes the place of the first, so one answer settles both and leaves none
        // open.
        choiceBox("被替换", "退出程序");
        choiceBox("您确定退出当前应用程序？", "退出程序");
        // A tap beside the buttons is neither an answer nor passed on to the screen.
        tap(OnButton);
        EXPECT_EQ(messageBoxChoice(), BoxChoice::Pending);
        answer();
        EXPECT_EQ(messageBoxChoice(), choice);
    }
    director().pressKey(Key::Back);
    // The log was not emptied during the loop, so it also proves that nothing leaked through to
    // the screen while a box was open.
    EXPECT_THAT(heardOfTap(), ElementsAre("screen key", "screen"));
}

TEST_F(EngineInput, ATextFieldEditsWholeCharactersAndMasksEachByte) {
    const auto field = add<TextField>(scene(), "密码", 20);
    EXPECT_FALSE(director().typeText("lost"));
    EXPECT_EQ(field->label().text(), "密码");
    field->setMask(true);
    field->attachKeyboard();
    director().typeText("a剑客");
    // Removes the whole of 客, three bytes in UTF-8, not just its last byte.
    director().deleteBackward();
    // The line break ends the input: the b before it is kept, the c is dropped and the keyboard is
    // given up.
    director().typeText("b\nc");
    EXPECT_EQ(field->text(), "a剑b");
    // The mask counts bytes: 1 + 3 + 1 = 5 for three characters.
    EXPECT_EQ(field->label().text(), "*****");
    EXPECT_FALSE(field->hasKeyboard());
}

TEST_F(EngineInput, TheInputLimitHoldsForTheNextFieldOnly) {
    const auto name = add<TextField>(scene(), "", 20);
    const auto note = add<TextField>(scene(), "", 20);
    note->attachKeyboard();
    // The limit waits for the next field that takes the keyboard; the note already has it and
    // stays without a limit.
    setInputMessageJNI(1, 2, "输入文字太长");
    for (const auto& field : {name, note}) {
        field->attachKeyboard();
        for (const char* text : {"剑", "客行", "侠"}) director().typeText(text);
    }
    // 客行 would make three characters, so it is refused whole, and 侠 still fits as the second.
    EXPECT_EQ(name->text(), "剑侠");
    EXPECT_EQ(note->text(), "剑客行侠");
    EXPECT_EQ(scene().children().size(), 3u) << "the refusal is shown";
    runFor(3);
    EXPECT_EQ(scene().children().size(), 2u);
}

TEST_F(EngineInput, ADelegateMayRefuseTextAndALeavingFieldGivesUpTheKeyboard) {
    struct NoSpaces : TextFieldDelegate {
        // Returning true refuses the text.
        bool onTextFieldInsert(TextField&, std::string_view text) override { return text == " "; }
    } delegate;
    const auto field = add<TextField>(scene(), "", 20);
    field->setDelegate(&delegate);
    field->attachKeyboard();
    for (const char* text : {"a", " ", "b"}) director().typeText(text);
    EXPECT_EQ(field->text(), "ab");
    field->removeFromParent();
    EXPECT_FALSE(director().typeText("c"));

    // The field dies at the end of this statement while it holds the keyboard, so the director
    // must not go on using it.
    make<TextField>("", 20)->attachKeyboard();
    EXPECT_FALSE(director().deleteBackward());
}

}  // namespace
}  // namespace engine
