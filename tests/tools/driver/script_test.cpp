/*
 * Plays small scripts against a headless game and checks the JSON answers. play() writes the text
 * to a file in the temporary folder, opens it through LineReader and steps the Script to its end,
 * while the callback given in open() gathers the answers for the test to compare. Effects on the
 * game are read from the stage, such as the list of pressed buttons. The last test feeds a pipe by
 * hand instead, to catch a line that is only half there.
 */
#include "tools/driver/script.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/text_field.h"
#include "protocol/descriptor.h"
#include "tests/tools/driver/stage.h"
#include "ui/layer_manage.h"

namespace bxxl::driver {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const json Ok = {{"ok", true}};

class DriverScript : public Stage {
protected:
    // The callback holds this fixture, so the returned Script must not outlive it. An answer has
    // to be one line of valid JSON: parse throws on anything else, which fails the test.
    Script open(const std::string& path) {
        return {LineReader::open(path).value(), player, [this](std::string_view line) {
                    EXPECT_THAT(line, Not(HasSubstr("\n")));
                    answers.push_back(json::parse(line));
                }};
    }

    // Whether every command went well. Unless time stands still, a frame passes between commands.
    bool play(std::string_view lines) {
        answers.clear();
        // The stream is a temporary that closes at the end of this statement, so the whole script
        // is on disk before open() reads it.
        std::ofstream(folder.path() / "script") << lines;
        Script script = open(folder.path() / "script");
        // step() comes first in the condition, so a script gets one step before the end of the
        // game is looked at.
        while (script.step() && !engine::director().hasEnded()) {
            if (!timeStill) frames.play();
        }
        return !script.failed();
    }

    // Both halves are needed. With the player alone told, the loop in play() would still let a
    // frame pass after a command.
    void holdTime() {
        timeStill = true;
        player.holdTime(true);
    }

    bool timeStill = false;

    std::vector<json> answers;
};

TEST_F(DriverScript, PlaysEachCommandAndAnswersItOnce) {
    addButton(*screen, "进入 \"江湖\"", {100, 100}, "enter");
    const auto field = add<engine::TextField>(*screen, {400, 400}, "", 24.f);
    field->attachKeyboard();
    screen->scheduleOnce("late", 100, [this] { addLabel(*screen, "late", {100, 300}); });
    const std::filesystem::path png = folder.path() / "a shot.png";

    // Nine commands bring nine answers, as the comment and the blank line get none. The first tap
    // ends in CR LF and names only part of the button, with escaped quotes. After "run 90" the
    // label due at 100 is still to come, so the wait has to let time pass by itself.
    EXPECT_TRUE(
        play("# a comment\n\n  tap \"入 \\\"江\"\r\ntap 100 100.5\ntype \"a b\"\ndrag 1 2 3 4\nback\n"
             "run 90\nwait \"late\"\nwait screen 0\nshot \"" +
             png.string() + "\""));
    EXPECT_EQ(answers, std::vector<json>(9, Ok));
    EXPECT_THAT(pressed, ElementsAre("enter", "enter"));
    EXPECT_EQ(field->text(), "a b");
    EXPECT_TRUE(std::filesystem::exists(png));
}

TEST_F(DriverScript, LookTellsWhatIsInViewEvenIfItIsNotUtf8) {
    player.shot(folder.path() / "picture.png");
    add<engine::Sprite>(*screen, {100, 100}, "picture.png");
    addLabel(*screen, "两\n行", {100, 100});
    // E4 opens a three-byte character that never follows. JSON text must be valid UTF-8, so the
    // answer carries U+FFFD in its place.
    addLabel(*screen, "cut\xE4", {100, 100});
    // The screen is 960 wide, so a label at 2000 is out of view and missing from the answer.
    addLabel(*screen, "beyond", {2000, 100});

    EXPECT_TRUE(play("run 1\nlook\n"));
    answers.back().erase("nodes");
    // Frame 61 is the 60 frames of "run 1" plus the one that play() lets pass before "look".
    EXPECT_EQ(answers.back(), json::parse(R"({"ok":true,"screen":0,"frame":61,"popups":[],
                                              "texts":["两\n行","cut\uFFFD"],"pictures":["picture.png"]})"));
}

TEST_F(DriverScript, LookGivesEachNodeAsItIsDrawn) {
    player.shot(folder.path() / "picture.png");  // 960 by 640
    const auto card = add<engine::Node>(*screen, {100, 50});
    card->setScale(2);
    card->setOpacity(128);
    const auto sprite = add<engine::Sprite>(*card, {40, 30}, "picture.png");
    sprite->setScale(0.25f, 0.5f);
    sprite->setAnchor({0, 1});
    sprite->setZOrder(-1);
    const auto label = addLabel(*card, "伍两", {10, -5});
    label->setColor({200, 100, 50});
    label->setZOrder(3);
    label->setFace("Verdana-Bold");
    // Neither a hidden label nor one left of the screen may be listed, though both names begin
    // like the visible one.
    addLabel(*screen, "伍两银", {300, 500})->setVisible(false);
    addLabel(*screen, "伍", {-300, 500});

    EXPECT_TRUE(play("look\n"));
    // Values are those on the screen, with the card's place, scale and opacity worked in. The
    // picture lies at 100 + 2 * 40 = 180 and 50 + 2 * 30 = 110, and its width is 960 * 2 * 0.25 =
    // 480. The font size stays 24, although the label is drawn at twice its size.
    EXPECT_EQ(answers.back()["nodes"], json::parse(fmt::format(R"([
        {{"kind":"picture","name":"picture.png","x":180.0,"y":110.0,"anchor":[0.0,1.0],"width":480.0,"height":640.0,
          "z":-1,"color":[255,255,255],"opacity":128}},
        {{"kind":"text","name":"伍两","x":120.0,"y":40.0,"anchor":[0.5,0.5],"width":{},"height":{},
          "z":3,"color":[200,100,50],"opacity":128,"size":24.0,"font":"Verdana-Bold","bold":true}}])",
                                                               label->size().width * 2, label->size().height * 2)));

    EXPECT_EQ(player.node("伍").name, "伍两");
    EXPECT_EQ(player.node("伍两").fontSize, 24);
    EXPECT_EQ(player.node("伍两").font, "Verdana-Bold");
    EXPECT_TRUE(player.node("伍两").bold);
    EXPECT_EQ(player.nodes("伍").size(), 1u);
    EXPECT_THROW(player.node("伍两银"), Stuck);

    // The sprite and this button now share a name, and node() gives the button, which is the later
    // and the higher of the two.
    add<engine::PictureItem>(*screen, {480, 320}, engine::ButtonPictures{"picture.png"}, [] {})->setZOrder(5);
    EXPECT_EQ(player.node("picture.png").z, 5);
}

TEST_F(DriverScript, WhileTimeStandsStillOnlyRunAndWaitLetItPass) {
    addButton(*screen, "go", {100, 100}, "go");
    screen->scheduleOnce("late", 1, [this] { addLabel(*screen, "late", {100, 300}); });
    holdTime();

    EXPECT_TRUE(play("look\ntap \"go\"\ndrag 100 100 300 300\nback\nlook\nrun 0.5\nlook\nwait \"late\"\nlook\n"));
    // Only the answers to "look" carry a frame. The first two enclose a tap, a drag and a back,
    // which must take no time; half a second is then 30 frames.
    std::vector<uint64_t> frames;
    for (const json& answer : answers) {
        if (answer.contains("frame")) frames.push_back(answer["frame"]);
    }
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[2], frames[0] + 30);
    EXPECT_GE(frames[3], frames[0] + 60);
    // The drag starts on the button too, yet it does not count as a press.
    EXPECT_THAT(pressed, ElementsAre("go"));
}

TEST_F(DriverScript, ABadLineIsRefusedWithoutEffectAndTheScriptGoesOn) {
    addButton(*screen, "go", {100, 100}, "go");
    // A line with a part of the error it must bring. Several are right up to their last word, such
    // as the tap on "go" with "now" behind it, so a line has to be checked whole before it acts.
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "Unknown command"},
        {"\xFF\xFE", "Unknown command"},
        {"tap", "missing"},
        {"tap go", "not a number"},
        {"tap 100 nan", "not a number"},
        {"tap 100 100 7", "too many"},
        {"tap 1e9 0", "off the screen"},
        {R"(tap "go" now)", "too many"},
        {R"(tap "go\")", "closing quote"},
        {R"(tap "\q")", "bad escape"},
        {R"(tap "")", "not shown"},
        {"type go", "double quotes"},
        {"wait go", "double quotes"},
        {"wait screen 1.5", "whole number"},
        {"wait screen 5", "in vain"},
        {"run -1", "range"},
        {"shot /nowhere/shot.png", "Cannot write"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(play(line + "\nback\n"));
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0]["ok"], false);
        EXPECT_THAT(answers[0].value("error", ""), HasSubstr(error));
        // The "back" that follows is still answered with success, while play() reports failure for
        // the script as a whole.
        EXPECT_EQ(answers[1], Ok);
    }
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(DriverScript, CommandsLeftWhenTheGameEndsFail) {
    addButton(*screen, "quit", {100, 100}, "")->setCallback([] { engine::director().end(); });
    EXPECT_FALSE(play("tap \"quit\"\nlook\n"));
    // The command after the end is not dropped silently but gets an answer of its own.
    EXPECT_THAT(answers, ElementsAre(Ok, json{{"ok", false}, {"error", "The game has ended."}}));
}

TEST_F(DriverScript, DoesNotHoldTheGameUpWhileALineIsOnItsWay) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const Descriptor reading(ends[0]);
    // Optional, so that the test can close this end early.
    std::optional<Descriptor> writing(std::in_place, ends[1]);
    Script script = open(fmt::format("/dev/fd/{}", ends[0]));

    // The writer is still open and the line has no end yet. A blocking read would hang here,
    // whereas step() returns true without an answer.
    ASSERT_EQ(write(ends[1], "ba", 2), 2);
    EXPECT_TRUE(script.step());
    EXPECT_THAT(answers, IsEmpty());
    ASSERT_EQ(write(ends[1], "ck\n", 3), 3);
    EXPECT_TRUE(script.step());
    EXPECT_THAT(answers, ElementsAre(Ok));
    // Closing the last writer brings the end of the pipe, and only then does step() return false.
    writing.reset();
    EXPECT_FALSE(script.step());

    EXPECT_FALSE(LineReader::open(folder.path()));
    EXPECT_FALSE(LineReader::open(folder.path() / "absent"));
}

}  // namespace
}  // namespace bxxl::driver
