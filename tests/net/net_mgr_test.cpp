/*
 * Drives the network pump through engine frames and compares, frame by frame, what lands in
 * `events`. Tasks come from NetMgr::post, messages and drops from the practice server. Where a
 * frame is to see network traffic, settle() comes first, so that the bytes have reached the client
 * by then. Posted tasks wait until shareNetMgr() has been called, directly or through
 * connectToGame.
 */
#include "engine/director.h"
#include "tests/net/session_fixture.h"

namespace bxxl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PumpTest : public SessionTest {
protected:
    static constexpr MessageId Notice = 0x1028;

    // The handler goes into the second table, the one for the game phases; the gateway's stays
    // empty. `events` is static, so the lambda needs no capture.
    PumpTest() {
        const Answer rows[] = {
            {Notice, [](CInputStream in, PlayerSession*) { events.push_back(read<std::string>(in)); }}};
        setAnswers({}, rows);
    }

    // What happened in one frame.
    static std::vector<std::string> frame() {
        // Drops what connecting or earlier steps left behind, so the result holds this frame
        // alone.
        events.clear();
        engine::director().update(1.0F / 60);
        return events;
    }
};

TEST_F(PumpTest, EachFrameRunsThePostedTasksAndThenDeliversOneMessage) {
    std::thread([] {
        NetMgr::post([] {
            events.push_back("task 1");
            NetMgr::post([] { events.push_back("task 3"); });
        });
        NetMgr::post([] { events.push_back("task 2"); });
    }).join();
    EXPECT_THAT(frame(), IsEmpty()) << "the pump has not started";

    connectToGame(Phase::InGame, LoginState::LoggedIn);
    NetMgr::shareNetMgr();
    for (const char* text : {"a", "b", "c"}) server.pushRaw(Notice, text);
    settle();

    // Task 3 is posted while this frame runs task 1, so it waits for the next frame. Messages wait
    // too, since one is delivered a frame.
    EXPECT_THAT(frame(), ElementsAre("task 1", "task 2", "a"));
    EXPECT_THAT(frame(), ElementsAre("task 3", "b"));
    EXPECT_THAT(frame(), ElementsAre("c"));
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(PumpTest, NoTaskIsLostWhileThreadsPostDuringFrames) {
    constexpr int Threads = 4;
    constexpr int TasksEach = 200;
    // A plain int is enough: the tasks that raise it run inside frame(), on this thread.
    int done = 0;
    NetMgr::shareNetMgr();
    {
        std::vector<std::jthread> posters;
        for (int i = 0; i < Threads; ++i) {
            posters.emplace_back([&] {
                for (int task = 0; task < TasksEach; ++task) NetMgr::post([&] { ++done; });
            });
        }
        for (int i = 0; i < TasksEach; ++i) frame();
    }
    // The posters were joined at the end of the block, so this frame takes all that is left of the
    // 4 * 200 = 800 tasks.
    frame();
    EXPECT_EQ(done, Threads * TasksEach);
}

TEST_F(PumpTest, ADropIsReportedOnceAndWhatCameBeforeItWaitsForTheNextConnection) {
    connectToGame(Phase::InGame, LoginState::LoggedIn);
    server.pushRaw(Notice, "last words");
    server.drop();
    settle();
    EXPECT_THAT(frame(), ElementsAre("dropped"));
    EXPECT_THAT(frame(), IsEmpty());

    connectToGame(Phase::InGame, LoginState::LoggedIn);
    EXPECT_THAT(frame(), ElementsAre("last words"));
}

TEST_F(PumpTest, BeforeTheGameADropIsReportedOnlyOnTheLoadingScreen) {
    connectToGame(Phase::GameLogin, LoginState::LoggedIn);
    server.drop();
    settle();
    EXPECT_THAT(frame(), IsEmpty());

    loading = true;
    // The drop that the silent frame passed over was kept, and is told once isLoading() answers
    // true.
    EXPECT_THAT(frame(), ElementsAre("dropped"));
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(PumpTest, ClosingIsSilentAndAFailedConnectIsReported) {
    connectToGame(Phase::InGame, LoginState::LoggedIn);
    NetMgr::shareNetMgr()->close();
    EXPECT_THAT(frame(), IsEmpty());

    server.setReachable(false);
    NetMgr::shareNetMgr()->connect(practice::Host, server.gamePort());
    // Read without a frame, because the failure is told from within connect().
    EXPECT_THAT(events, ElementsAre("connect failed"));
}

TEST_F(PumpTest, AfterAResetNothingOfTheEarlierRunIsLeft) {
    connectToGame(Phase::InGame, LoginState::LoggedIn);
    session().orderId = 5;
    server.pushRaw(Notice, "stale");
    settle();
    NetMgr::post([] { events.push_back("stale task"); });

    NetMgr::reset();
    EXPECT_FALSE(session().isConnect());
    EXPECT_EQ(session().phase, Phase::Gateway);
    EXPECT_EQ(session().orderId, 0);

    const Answer rows[] = {{Notice, [](CInputStream, PlayerSession*) { events.push_back("message"); }}};
    setAnswers({}, rows);
    connectToGame(Phase::InGame, LoginState::LoggedIn);
    EXPECT_THAT(frame(), IsEmpty());
    server.pushRaw(Notice);
    server.pushRaw(Notice);
    settle();
    // Two messages are waiting, so a second pump left over from before the reset would deliver
    // both in this frame.
    EXPECT_THAT(frame(), ElementsAre("message")) << "one pump runs, not two";
}

}  // namespace
}  // namespace bxxl
