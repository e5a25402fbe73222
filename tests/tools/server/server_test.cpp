/*
 * Sends requests from a client session to a practice server and compares the raw messages that
 * come back. The fixture replaces the client's answer tables with rows that store a message whole
 * instead of acting on it. ask() then makes one round trip, and the tests change what the server
 * answers between such trips.
 */
#include "tools/server/server.h"

#include <gmock/gmock.h>

#include "tests/net/session_fixture.h"

namespace bxxl::practice {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using FriendsRequest = pt_ROLE_FriendsGetList_REQ;

class ServerTest : public SessionTest {
protected:
    ServerTest() {
        // The lambda uses the list without capturing it, so the list is not tied to one fixture
        // object. ask() therefore empties it before a request.
        const auto keep = [](std::string_view message) { events.emplace_back(message); };
        const auto skip = [](CInputStream, PlayerSession*) {};
        const Answer rows[] = {{0x0140, skip, keep}, {0x0012, skip, keep}};
        setAnswers(rows, rows);
        connectToGame(Phase::InGame, LoginState::LoggedIn);
    }

    // The whole message that answers it, or nothing.
    template <class Request>
    std::string ask(const Request& request) {
        events.clear();
        send(request);
        // The answer has to arrive before Run() can hand it to the rows above.
        settle();
        session().Run();
        return events.empty() ? "" : events.front();
    }
};

TEST_F(ServerTest, AnAnswerIsTheNextIdAResultByteAndTheFields) {
    server.dribble(1);
    server.on<FriendsRequest>([](Client& client, const auto& request) {
        client.ok(request.start, std::vector{true}, Body("a").add(std::map<int, int64_t>{{9, 2}}));
    });
    // The id, a zero result byte and the big-endian fields: the number 8, a list as its count and
    // a four-byte true, a text with a two-byte length, and a map as its count and its eight-byte
    // value, without the key 9. The literal is split before "a" because \x01a would read as one
    // escape, and the s suffix keeps the zero bytes.
    EXPECT_EQ(ask(FriendsRequest{.start = 8}),
              "\x01\x40\0"
              "\0\0\0\x08"
              "\0\0\0\x01\0\0\0\x01"
              "\0\x01"
              "a"
              "\0\0\0\x01\0\0\0\0\0\0\0\x02"s);
    EXPECT_EQ(server.last<FriendsRequest>().start, 8);
}

TEST_F(ServerTest, AnAnswerCanBeReplacedAndRestored) {
    server.answer<FriendsRequest>();
    server.refuse<FriendsRequest>("no");
    server.ignore<FriendsRequest>();
    // The answers stack up, and a restore takes off the newest: silence, the refusal with FE and
    // its text, the plain success, then nothing set at all.
    for (const std::string& expected : {""s, "\x01\x40\xFE\0\x02no"s, "\x01\x40\0"s, ""s}) {
        EXPECT_EQ(ask(FriendsRequest{}), expected);
        server.restore<FriendsRequest>();
    }
    EXPECT_EQ(server.count<FriendsRequest>(), 4);
    // Listed once, although two of the four requests got no answer.
    EXPECT_THAT(server.unanswered(), ElementsAre(0x0139));
}

TEST_F(ServerTest, AnAnswerTooLongForAFrameIsRefusedAndTheLineStaysUp) {
    // 10000 numbers of four bytes make 40000 bytes.
    server.answer<FriendsRequest>(std::vector<int32_t>(10000));
    EXPECT_THAT(ask(FriendsRequest{}), testing::StartsWith("\x01\x40\xFE"));
    EXPECT_TRUE(session().isConnect());
}

TEST_F(ServerTest, TheGatewayAndTheGameServerAnswerTheSameIdDifferently) {
    // Both answers are set up front. Which one comes back depends on the port that the client is
    // connected to.
    server.answer<pt_SectionGet_REQ>("servers");
    server.answer<pt_DATA_GetSkill_REQ>("skills");
    EXPECT_THAT(ask(pt_DATA_GetSkill_REQ{}), testing::EndsWith("skills"));
    NetMgr::shareNetMgr()->connect(Host, server.gatewayPort());
    EXPECT_THAT(ask(pt_SectionGet_REQ{}), testing::EndsWith("servers"));
}

TEST_F(ServerTest, ARoleAndItsFeatureStateOutliveTheConnection) {
    struct Visits {
        int count = 0;
    };
    Role role;
    role.data.roleId = 7;
    server.addRole(role);
    server.on<FriendsRequest>([](Client& client, const auto& request) {
        // findRole() is dereferenced unchecked, so the role must have been added. The login comes
        // before client.role() is used.
        client.logIn(*client.server().findRole(request.roleId));
        ++client.role().state<Visits>().count;
    });
    ask(FriendsRequest{.roleId = 7});
    // A new connection takes the place of the first, so a count of 2 shows that the state is kept
    // with the role on the server.
    connectToGame(Phase::InGame, LoginState::LoggedIn);
    ask(FriendsRequest{.roleId = 7});
    EXPECT_EQ(server.role().state<Visits>().count, 2);
}

}  // namespace
}  // namespace bxxl::practice
