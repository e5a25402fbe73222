/*
 * Tests the journey fixture itself: settling, restarting, and turning missing pictures and
 * unanswered requests into failures. JourneyFixture swaps the game's scene for an empty one and
 * connects straight to the game server, without a login. The tests that need a failing journey run
 * one by hand through travel(), inside a macro that expects the failure.
 */
#include "tests/support/journey.h"

#include <gtest/gtest-spi.h>

#include "engine/director.h"
#include "engine/texture.h"
#include "engine/user_defaults.h"
#include "net/net_mgr.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

using Request = pt_ROLE_FriendsGetList_REQ;

// Puts the fixture itself to the test, on an empty scene and a line to the game server.
class JourneyFixture : public Journey {
protected:
    void SetUp() override {
        launch();
        engine::director().runScene(engine::make<engine::Node>());
        session().setListener(nullptr);
        // Set by hand because no login takes place; the restart test relies on it to see that a
        // new run starts with a fresh session.
        session().phase = Phase::InGame;
        NetMgr::shareNetMgr();
        ASSERT_TRUE(session().Create() && session().Connect(practice::Host, server.gamePort()));
    }
};

TEST_F(JourneyFixture, SettlesOnlyWhenALongRunOfAnswersHasBeenHandled) {
    constexpr MessageId Unused = 0x7FF0;
    server.on<Request>([&](practice::Client& client, const Request&) {
        for (int i = 0; i < 100; ++i) client.push(Unused);
    });
    send(Request{});
    settle();
    EXPECT_EQ(server.count<Request>(), 1);
    EXPECT_GT(session().traffic().received, 0u);
    EXPECT_FALSE(session().hasMessages());
}

TEST_F(JourneyFixture, RestartKeepsTheDataAndNothingElse) {
    engine::userDefaults().setInt("kept", 7);
    restart();
    EXPECT_EQ(engine::userDefaults().getInt("kept"), 7);
    EXPECT_NE(session().phase, Phase::InGame);
}

// A journey that a test runs by hand, to see it fail.
template <class Steps>
void travel(Steps steps) {
    // The using-declarations make the protected members public for travel() and its steps, and the
    // empty TestBody() makes the class concrete, since testing::Test leaves it pure virtual.
    struct Traveller : JourneyFixture {
        using Journey::allowMissingPicture, Journey::restart, Journey::server, Journey::settle;
        using JourneyFixture::SetUp, JourneyFixture::TearDown;
        void TestBody() override {}
    } journey;
    journey.SetUp();
    steps(journey);
    // GoogleTest does not run this object, so TearDown() is called here; it reports the failures
    // that the callers expect.
    journey.TearDown();
}

TEST(JourneyChecks, AMissingPictureFailsUnlessAllowed) {
    const auto steps = [](auto& journey) {
        journey.allowMissingPicture("Excused/");
        engine::textures().get("Excused/picture.png");
        engine::textures().get("Nowhere/picture.png");
        // The pictures were asked for before the restart, so the check also proves that quit()
        // carries the first run's list over to TearDown().
        journey.restart();
    };
    // The macro accepts exactly one failure, so a second one for the excused picture would break
    // the test.
    EXPECT_NONFATAL_FAILURE(travel(steps), "Nowhere/picture.png");
}

TEST(JourneyChecks, ARequestWithoutAnAnswerFails) {
    const auto steps = [](auto& journey) {
        send(Request{.id = 0x7FF1});
        journey.settle();
        // The frames of settle() have noted the request by now, so it still fails the journey
        // although the server forgets it.
        journey.server.forgetRequests();
    };
    EXPECT_NONFATAL_FAILURE(travel(steps), "0x7ff1");
}

}  // namespace
}  // namespace bxxl
