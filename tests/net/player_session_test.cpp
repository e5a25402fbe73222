/*
 * Checks how the session picks handlers for incoming messages, what it sends once connected and
 * how it recovers from a failed send. Handlers, the save function and the listener in the base
 * class write to `events`, and the practice server records the requests that reach it, so a test
 * can compare both sides. breakLine() prepares the failure, and the phase decides what follows: in
 * game the session logs in again and parks the frame, before that it repeats the frame on a new
 * line.
 */
#include <sys/socket.h>

#include "tests/net/session_fixture.h"

namespace bxxl {
namespace {

using namespace std::literals;
using practice::Body;
using testing::ElementsAre;
using testing::IsEmpty;

const MessageId CheckLogin = pt_CheckLogin_REQ{}.id;

class PlayerSessionTest : public SessionTest {
protected:
    // The next send fails, as when the line died unnoticed; it would raise SIGPIPE if it could.
    static void breakLine() { shutdown(static_cast<int>(session()), SHUT_WR); }

    // Each letter makes a function of its own, so handlers can be told apart without state. The id
    // has been read by then, so only the body follows the letter, whereas save() gets the message
    // with its id.
    template <char Name>
    static void handler(CInputStream in, PlayerSession*) {
        events.push_back(Name + std::string(asChars(in.unread())));
    }
    static void save(std::string_view message) { events.push_back("save " + std::string(message)); }
};

TEST_F(PlayerSessionTest, ThePhasePicksTheHandlerAndTablesAreSavedUnlessTheCacheIsValid) {
    const Answer gateway[] = {{0x0008, handler<'V'>}, {0x0012, handler<'L'>, save}};
    const Answer game[] = {{0x0008, handler<'I'>, save}, {0x010F, handler<'C'>}};
    setAnswers(gateway, game);
    const struct {
        Phase phase;
        bool cacheValid;
        std::string message;
        std::vector<std::string> expected;
    } cases[] = {
        {Phase::Gateway, false, "\x00\x08-"s, {"V-"}},
        {Phase::Gateway, true, "\x00\x12-"s, {"save \x00\x12-"s, "L-"}},
        {Phase::Gateway, false, "\x01\x0F-", {}},
        {Phase::GameLogin, false, "\x00\x08-"s, {"save \x00\x08-"s, "I-"}},
        {Phase::GameLogin, true, "\x00\x08-"s, {"I-"}},
        {Phase::InGame, false, "\x01\x0F", {"C"}},
        {Phase::InGame, false, "\x00\x03-"s, {}},
        {Phase::InGame, false, "\x08", {}},
    };
    for (const auto& [phase, cacheValid, message, expected] : cases) {
        session().phase = phase;
        session().cacheValid = cacheValid;
        session().OnRecv(message);
        EXPECT_EQ(std::exchange(events, {}), expected) << testing::PrintToString(message);
    }
}

TEST_F(PlayerSessionTest, ConnectingSendsWhatThePhaseAndThePlatformCallFor) {
    // In these rows a request goes out only while logging in: 0x0005 at the gateway, CheckLogin at
    // the game login on platform 2. The listener hears "connected" in the game phases alone, and
    // again only while logging in.
    const struct {
        Phase phase;
        LoginState loginState;
        int32_t platform;
        std::vector<MessageId> sent;
        std::vector<std::string> told;
    } cases[] = {
        {Phase::Gateway, LoginState::LoggingIn, 1, {0x0005}, {}},
        {Phase::Gateway, LoginState::None, 1, {}, {}},
        {Phase::GameLogin, LoginState::LoggingIn, 1, {}, {"connected"}},
        {Phase::GameLogin, LoginState::LoggingIn, 2, {CheckLogin}, {"connected"}},
        {Phase::GameLogin, LoginState::LoggedIn, 2, {}, {}},
        {Phase::InGame, LoginState::LoggingIn, 2, {}, {"connected"}},
    };
    for (const auto& row : cases) {
        // The difference is the index of the row, which names the row in a failure.
        SCOPED_TRACE(&row - cases);
        platform = row.platform;
        server.forgetRequests();
        connectToGame(row.phase, row.loginState);
        EXPECT_EQ(server.receivedIds(), row.sent);
        EXPECT_EQ(std::exchange(events, {}), row.told);
    }
}

TEST_F(PlayerSessionTest, AFailedSendInGameLogsInAgainAndParksOneFrameOfEachSize) {
    connectToGame(Phase::InGame, LoginState::LoggedIn);
    session().setLoginInfo("a", "b", "c", "d", "e");
    // "one" and "two" make frames of the same size, so the later one takes the place of the
    // earlier, while the long line keeps its own.
    for (const char* text : {"a long line", "one", "two"}) {
        breakLine();
        send(pt_ROLE_Chat_REQ{.text = text});
        settle();
    }
    // Three failures, three logins, and no chat line: the frames are parked, not repeated.
    EXPECT_THAT(server.receivedIds(), ElementsAre(CheckLogin, CheckLogin, CheckLogin));
    // Of the five texts the request carries the last three. 1, 33 and 117 are the platform,
    // channel and version that the fixture answers.
    EXPECT_EQ(Body(server.last<pt_CheckLogin_REQ>()).bytes(), Body(CheckLogin, "c", "d", "e", 1, 33, 117).bytes());

    session().SendDiaoXianData();
    // The second call finds nothing parked, so each line arrives once. The shorter one goes first
    // although it failed last.
    session().SendDiaoXianData();
    settle();
    const auto hasText = [](const char* text) { return testing::Field(&pt_ROLE_Chat_REQ::text, text); };
    EXPECT_THAT(server.all<pt_ROLE_Chat_REQ>(), ElementsAre(hasText("two"), hasText("a long line")));
    EXPECT_FALSE(session().isDisConnect());
}

TEST_F(PlayerSessionTest, TheNextAccountDoesNotSendWhatWasParked) {
    connectToGame(Phase::InGame, LoginState::LoggedIn);
    breakLine();
    send(pt_ROLE_Chat_REQ{});
    session().Release();
    session().SendDiaoXianData();
    settle();
    // The one request is the login made by the recovery. Release() discarded the parked frame, so
    // the call after it had nothing to send.
    EXPECT_THAT(server.receivedIds(), ElementsAre(CheckLogin));
}

TEST_F(PlayerSessionTest, BeforeTheLoginAFailedSendIsRepeatedOnANewLineToTheSameServer) {
    NetMgr::shareNetMgr()->connect(practice::Host, server.gatewayPort());
    connectToGame(Phase::GameLogin, LoginState::LoggingIn);
    breakLine();
    send(pt_UserCenter_RandNick_REQ{});
    settle();
    // Exactly one, since the first attempt never left the client.
    EXPECT_EQ(server.count<pt_UserCenter_RandNick_REQ>(), 1);

    session().phase = Phase::Gateway;
    breakLine();
    send(pt_SectionGet_REQ{});
    settle();
    EXPECT_EQ(server.count<pt_SectionGet_REQ>(), 1);
    // Unlike in game, neither repeat comes with a login.
    EXPECT_EQ(server.count<pt_CheckLogin_REQ>(), 0);
}

TEST_F(PlayerSessionTest, AFailedSendWithNowhereToReconnectLosesTheLine) {
    // Each takes away one thing that the reconnect in game needs: the list, a valid index into it,
    // or the server. The last has to stay last, because nothing makes the server reachable again
    // for a further round.
    const std::function<void()> mishaps[] = {
        [] { session().serverList.clear(); },
        [] { session().serverIndex = -1; },
        [this] { server.setReachable(false); },
    };
    for (const auto& mishap : mishaps) {
        session().reset();
        connectToGame(Phase::InGame, LoginState::LoggedIn);
        mishap();
        breakLine();
        send(pt_ROLE_Chat_REQ{});
        settle();
        EXPECT_FALSE(session().isConnect());
        EXPECT_TRUE(session().isDisConnect());
        EXPECT_THAT(server.receivedIds(), IsEmpty());
    }
}

TEST_F(PlayerSessionTest, ThePlatformLogsThePlayerOutOnlyInGame) {
    session().phase = Phase::GameLogin;
    session().OnDisConnection2();
    EXPECT_THAT(events, IsEmpty());
    session().phase = Phase::InGame;
    session().OnDisConnection2();
    EXPECT_THAT(events, ElementsAre("logged out"));
}

TEST_F(PlayerSessionTest, ReleaseForgetsThePlayerButNotTheConfigurationTheUnionOrTheLogin) {
    session().set_play_RoleData_NET({.roleId = 7});
    session().items[1] = {};
    session().unionDetail.name = "丐帮";
    session().ownWarMember.roleId = 7;
    session().unionMembers.emplace_back();
    session().dailyMissionTable[{}] = {};
    session().phase = Phase::InGame;
    session().setLoginInfo("a", "b", "c");

    session().Release();

    EXPECT_FALSE(session().role);
    EXPECT_TRUE(session().items.empty());
    // The member list goes although unionDetail stays.
    EXPECT_TRUE(session().unionMembers.empty());
    EXPECT_EQ(session().unionDetail.name, "丐帮");
    EXPECT_EQ(session().ownWarMember.roleId, 7);
    EXPECT_EQ(session().dailyMissionTable.size(), 1U);
    EXPECT_EQ(session().phase, Phase::InGame);
    // Three texts fill the last three of the five places, the ones that the login request sends.
    EXPECT_THAT(session().loginTexts, ElementsAre("", "", "a", "b", "c"));
}

}  // namespace
}  // namespace bxxl
