/*
 * Checks what the director sets up when it opens and what survives when it closes and opens again.
 * Opening reports failure as text, with an empty string for success. Scene, keyboard, clock and
 * sound start afresh, while user defaults come back from a file in the data folder. The tests
 * reopen through the fixture and compare the state before and after; messages are gathered in its
 * log.
 */
#include "engine/director.h"

#include <gmock/gmock.h>

#include "engine/audio.h"
#include "engine/sprite.h"
#include "engine/text_field.h"
#include "engine/user_defaults.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scoped_variable.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using EngineOpening = EngineFixture;
using EngineDefaults = EngineFixture;
using EngineSounds = EngineFixture;
using bxxl::ScopedVariable;

TEST_F(EngineOpening, FailsWithOneLineAndCanBeTriedAgain) {
    // With these variables set, a machine that has a display, or a chosen driver, would let the
    // first case open.
    const ScopedVariable x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    director().close();
    writeFile(root / "file", "");
    const std::vector<std::pair<Surface, std::string>> cases{
        {{.headless = false}, "no display"},
        {{.headless = true, .writable = root / "file" / "data"}, "data folder"},
        {surface(0, 640), "0x640"}};
    for (const auto& [bad, reason] : cases) {
        EXPECT_THAT(director().open(bad), testing::AllOf(HasSubstr(reason), testing::Not(HasSubstr("\n"))));
        EXPECT_FALSE(director().isOpen());
    }
    EXPECT_EQ(director().open(surface()), "");
}

TEST_F(EngineOpening, AgainStartsAfreshAndNodesKeptMeanwhileStillDraw) {
    paint("red.png", {20, 20}, Colors::Red);
    const auto kept = add<Sprite>(scene(), "red.png");
    // Held weakly, so that the old scene is its owner and the test can see it die with that scene.
    // The sprite is held strongly and must find its picture again in the new opening.
    const std::weak_ptr field = add<TextField>(scene(), "", 20);
    field.lock()->attachKeyboard();
    textures().get("absent.png");
    audio().playMusic("absent.mp3");
    director().frame(1);
    director().pause();
    director().end();

    reopen();
    EXPECT_TRUE(field.expired());
    EXPECT_FALSE(director().typeText("a") || director().isPaused() || director().hasEnded());
    EXPECT_EQ(director().time(), 0);
    EXPECT_TRUE(textures().missing().empty());
    EXPECT_EQ(audio().currentMusic(), "");
    scene().addChild(kept);
    EXPECT_EQ(colorAt({5, 5}), Colors::Red);
}

TEST_F(EngineDefaults, OutliveTheDirectorInAPrivateFileOfTheirFolder) {
    userDefaults().setBool("music", true);
    userDefaults().setInt("server", -7);
    userDefaults().setString("name", "剑\"客\n");
    reopen();
    EXPECT_TRUE(userDefaults().getBool("music"));
    EXPECT_EQ(userDefaults().getInt("server"), -7);
    EXPECT_EQ(userDefaults().getString("name"), "剑\"客\n");
    // A value of another type counts as absent and yields the given fallback.
    EXPECT_EQ(userDefaults().getInt("name", 3), 3);
    using std::filesystem::perms;
    EXPECT_EQ(status(data / "user_defaults.json").permissions(), perms::owner_read | perms::owner_write);

    // Another folder has its own defaults, so nothing set above may show up there.
    data = root / "other";
    reopen();
    EXPECT_FALSE(userDefaults().getBool("music"));
}

TEST_F(EngineDefaults, ThatAreDamagedAreSetAsideAndNeverOverwritten) {
    // The first text is cut off; the second is valid JSON but not an object. Both count as
    // damaged.
    for (const char* damaged : {R"({"server": 1, "na)", "[1]"}) {
        writeFile(data / "user_defaults.json", damaged);
        reopen();
        EXPECT_EQ(userDefaults().getInt("server"), 0);
        // Saving must go to a new file, with the damaged one already moved away. The second round
        // takes the name with -2 because the first copy still holds the plain one.
        userDefaults().setInt("server", 2);
    }
    EXPECT_THAT(logged, ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));
    EXPECT_EQ(readFile(data / "user_defaults.json.damaged"), R"({"server": 1, "na)");
    EXPECT_EQ(readFile(data / "user_defaults.json.damaged-2"), "[1]");
    reopen();
    EXPECT_EQ(userDefaults().getInt("server"), 2);
}

TEST_F(EngineSounds, AreReadByTheirContentsAndABadOneIsLoggedOnce) {
    const ScopedVariable device("SDL_AUDIODRIVER", "dummy");
    const std::string wave =
        "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x88\x58\x01\0\x02\0\x10\0"
        "data\x08\0\0\0\0\0\0\0\0\0\0\0"s;
    // The same contents play under two endings that do not match them, so the format may not be
    // judged by the name.
    writeFile(assets / "music.mp3", wave);
    writeFile(assets / "click.ogg", wave);
    writeFile(assets / "noise.wav", "this is no sound");
    audio().reset(true);
    audio().playMusic("music.mp3", false);
    for (const char* effect : {"click.ogg", "noise.wav", "noise.wav", "absent.wav"}) audio().playEffect(effect);
    // The noise is played twice but logged once, and neither bad file stops the calls after it.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("\"noise.wav\" is damaged"), HasSubstr("\"absent.wav\" is missing")));
}

}  // namespace
}  // namespace engine
