#pragma once

#include <gmock/gmock.h>
#include <set>

#include "platform/settings.h"
#include "tests/support/captured_log.h"
#include "tests/support/fake_java.h"
#include "tests/support/temporary_folder.h"
#include "tools/driver/player.h"
#include "tools/server/server.h"

namespace bxxl {

class Application;

// The whole game, launched without a window against a practice server in this process.
//
// Time passes only while the player acts, and the line is brought to rest after every frame. So when an action returns,
// its slides are over and its requests have been answered and handled. An action that cannot be done ends the test.
// A test also fails if the game asked for a picture that is not there, or sent a request that the server has no answer
// to; server.ignore() is the way to stay silent on purpose.
class Journey : public testing::Test, private driver::Frames {
protected:
    Journey();
    ~Journey() override;

    void SetUp() override { launch(); }
    void TearDown() override;

    // Starts the game with `launchSettings` and `java` as they are now.
    void launch();
    void quit();
    // A new run of the game, with the same data folder and the same server.
    void restart();
    // Call it after acting on the game or the server directly: server.push(…), screens().open…(…).
    void settle() { player.settle(); }

    // From the title screen to the main scene, through the real screens. server.role() is then the player's role.
    void logInAsVeteran();
    // By quick start and, the first time, character creation; the guide has begun.
    void logInAsNewcomer();
    // The stages of a login: from the title screen to the account panel; filling that in; the creation screen; loading.
    void chooseServer();
    void enterAccount(std::string_view name, std::string_view password);
    void createCharacter();
    void awaitMainScene();

    // Draws the scene. With BXXL_SHOTS=FOLDER it also writes NAME.png there, at the size in BXXL_SHOT_SIZE=WxH.
    void shot(std::string_view name);
    // Lets the pictures whose path begins like this be missing.
    void allowMissingPicture(std::string pathPrefix);

    // In a window of SDL's current video driver rather than in memory; set it before launch().
    bool windowed = false;
    CapturedLog log;
    TemporaryFolder data;
    Settings launchSettings;
    FakeJava java;
    practice::Server server;
    driver::Player player{*this};

private:
    void play() override;
    bool busy() override { return busy_; }

    void explainFailure() const;

    std::unique_ptr<Application> application_;
    bool busy_ = false;
    std::set<MessageId> unanswered_;
    std::vector<std::string> missingPictures_;
    std::vector<std::string> allowedMissing_;
};

// A journey whose tests call launch() themselves, once they have prepared the settings, the server or the Java side.
class UnlaunchedJourney : public Journey {
protected:
    void SetUp() override {}
};

}  // namespace bxxl
