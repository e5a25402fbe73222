/*
 * Checks that actions and timers keep exact time however the frames fall, and that their callbacks
 * may change what is running. The fixture puts one node into the scene and counts callbacks; the
 * tests then push time forward through the director and compare the count and the node's state.
 * The timer tests use the same fixture under a second name.
 */
#include "engine/actions.h"

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

struct EngineActions : EngineFixture {
    std::shared_ptr<Node> node = add<Node>(scene());
    int calls = 0;
    Callback count = [this] { ++calls; };
};
using EngineTimers = EngineActions;

TEST_F(EngineActions, OneLongFrameRunsEveryStepItCovers) {
    const auto step = act::sequence({act::moveBy(0.1, {10, 0}), act::call(count)});
    node->runAction(act::together({act::repeat(step, 5), act::fadeOut(0.2), act::call(count)}));
    // 0.35 seconds cover three whole steps of 0.1 and half of the fourth: three calls from the
    // steps, one from the lone call, and x = 35. Time left over from one step must flow into the
    // next within the same frame.
    director().update(0.35);
    EXPECT_EQ(calls, 1 + 3);
    EXPECT_NEAR(node->position().x, 35, 0.01);
    EXPECT_EQ(node->opacity(), 0);
    director().update(10);
    EXPECT_EQ(calls, 1 + 5);
    EXPECT_EQ(node->position(), Point(50, 0));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(EngineActions, EasesBendTheWayAndEndExactlyOnTime) {
    const auto move = [] { return act::moveBy(1, {100, 0}); };
    // The values follow from progress 0.5: 0.5² = 0.25, 1 - 0.5² = 0.75 and 1 - 2^-5 = 0.969. The
    // bounce is on its second arc there, at 0.7656.
    const std::vector<std::pair<ActionPtr, float>> atHalfTime{{act::easeIn(move(), 2), 25},
                                                              {act::easeOut(move(), 2), 75},
                                                              {act::easeInOut(move(), 2), 50},
                                                              {act::easeExponentialOut(move()), 96.9},
                                                              {act::easeBounceOut(move()), 76.6}};
    for (const auto& [eased, x] : atHalfTime) {
        node->setPosition({});
        node->runAction(eased);
        runFor(0.5);
        EXPECT_NEAR(node->position().x, x, 0.1);
        runFor(0.5);
        EXPECT_EQ(node->position().x, 100);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(EngineActions, AreStoppedByTagAndABlinkEndsVisible) {
    node->runAction(act::forever(act::rotateBy(1, 90)), 1);
    node->runAction(act::blink(4, 2), 2);
    runFor(2.5);
    // A blink lasts 4 / 2 = 2 seconds and hides the node in its first half, so 2.5 seconds falls
    // in the second hidden spell.
    EXPECT_FALSE(node->isVisible());
    node->stopAction(1);
    EXPECT_FALSE(node->hasAction(1));
    EXPECT_TRUE(node->hasAction(2));
    runFor(2);
    // The turn stopped at 2.5 * 90 = 225 degrees and did not move during the two seconds after.
    EXPECT_NEAR(node->rotation(), 225, 0.01);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(EngineActions, ACallbackMayStartItsOwnActionAgain) {
    ActionPtr lap;
    lap = act::sequence({act::moveBy(0.5, {10, 0}), act::call([&] {
                             // The action is restarted from inside its own last step, so finishing
                             // the old run must not remove or spoil the new one. Three laps of 10
                             // give x = 30.
                             if (++calls < 3) node->runAction(lap);
                         })});
    node->runAction(lap);
    runFor(5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->position().x, 30);
}

TEST_F(EngineTimers, KeepTimeOverALongRunAndWaitWhilePaused) {
    node->schedule("countdown", 1, count);
    runFor(60);
    EXPECT_EQ(calls, 60);
    director().pause();
    runFor(5);
    director().resume();
    // Frames of 0.07 do not divide a second, so the excess must be carried over. A timer that
    // started again from zero would fire every 15 frames and reach 6 calls here, not 7.
    for (int frame = 0; frame < 100; ++frame) director().update(0.07);
    EXPECT_EQ(calls, 67);
}

TEST_F(EngineTimers, ACallbackMayReplaceItselfAndStopAnotherThatIsDue) {
    // Replacing the timer drops the callback that is still running. The captured string, too long
    // to sit inside the string object, shows that the captures outlive the replacement.
    node->scheduleOnce("first", 0, [this, kept = std::string(100, 'x')] {
        node->unschedule("second");
        node->scheduleOnce("first", 0, count);
        EXPECT_EQ(kept, std::string(100, 'x'));
    });
    node->schedule("second", 0, [] { ADD_FAILURE() << "a stopped timer ran"; });
    director().update(FrameSeconds);
    // The replacement waits for the next frame even with a delay of zero.
    EXPECT_EQ(calls, 0);
    runFor(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->isScheduled("first"));
}

TEST_F(EngineTimers, OfADetachedNodeRunUntilTheDirectorCloses) {
    const auto pump = make<Node>();
    director().runDetached(pump);
    director().update(FrameSeconds);
    pump->schedule("pump", 0, count);
    runFor(1);
    // The test still holds the pump, so it is the closing director, not the node's end, that stops
    // the timer at 60 calls, one per frame.
    reopen();
    runFor(1);
    EXPECT_EQ(calls, 60);
}

}  // namespace
}  // namespace engine
