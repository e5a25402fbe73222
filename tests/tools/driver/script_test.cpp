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
    Script open(const std::string& path) {
        return {LineReader::open(path).value(), player, [this](std::string_view line) {
                    EXPECT_THAT(line, Not(HasSubstr("\n")));
                    answers.push_back(json::parse(line));
                }};
    }

    // Whether every command went well.
    bool play(std::string_view lines) {
        answers.clear();
        std::ofstream(folder.path() / "script") << lines;
        Script script = open(folder.path() / "script");
        while (script.step() && !engine::director().hasEnded()) frames.play();
        return !script.failed();
    }

    std::vector<json> answers;
};

TEST_F(DriverScript, PlaysEachCommandAndAnswersItOnce) {
    addButton(*screen, "进入 \"江湖\"", {100, 100}, "enter");
    const auto field = add<engine::TextField>(*screen, {400, 400}, "", 24.f);
    field->attachKeyboard();
    screen->scheduleOnce("late", 100, [this] { addLabel(*screen, "late", {100, 300}); });
    const std::filesystem::path png = folder.path() / "a shot.png";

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
    addLabel(*screen, "cut\xE4", {100, 100});
    addLabel(*screen, "beyond", {2000, 100});

    EXPECT_TRUE(play("run 1\nlook\n"));
    EXPECT_EQ(answers.back(), json::parse(R"({"ok":true,"screen":0,"frame":61,"popups":[],
                                              "texts":["两\n行","cut\uFFFD"],"pictures":["picture.png"]})"));
}

TEST_F(DriverScript, ABadLineIsRefusedWithoutEffectAndTheScriptGoesOn) {
    addButton(*screen, "go", {100, 100}, "go");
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
        EXPECT_EQ(answers[1], Ok);
    }
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(DriverScript, CommandsLeftWhenTheGameEndsFail) {
    addButton(*screen, "quit", {100, 100}, "")->setCallback([] { engine::director().end(); });
    EXPECT_FALSE(play("tap \"quit\"\nlook\n"));
    EXPECT_THAT(answers, ElementsAre(Ok, json{{"ok", false}, {"error", "The game has ended."}}));
}

TEST_F(DriverScript, DoesNotHoldTheGameUpWhileALineIsOnItsWay) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const Descriptor reading(ends[0]);
    std::optional<Descriptor> writing(std::in_place, ends[1]);
    Script script = open(fmt::format("/dev/fd/{}", ends[0]));

    ASSERT_EQ(write(ends[1], "ba", 2), 2);
    EXPECT_TRUE(script.step());
    EXPECT_THAT(answers, IsEmpty());
    ASSERT_EQ(write(ends[1], "ck\n", 3), 3);
    EXPECT_TRUE(script.step());
    EXPECT_THAT(answers, ElementsAre(Ok));
    writing.reset();
    EXPECT_FALSE(script.step());

    EXPECT_FALSE(LineReader::open(folder.path()));
    EXPECT_FALSE(LineReader::open(folder.path() / "absent"));
}

}  // namespace
}  // namespace bxxl::driver
