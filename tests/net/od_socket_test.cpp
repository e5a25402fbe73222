/*
 * Exercises the framing of the socket, its receive thread and its notion of a lost connection,
 * mostly against a practice server. Incoming bytes are cut into frames on the receive thread, and
 * takeMessages() collects the messages through Run() and OnRecv on the thread of the test.
 * awaitQuietLine has to stand between sending and checking, or the check would race with the
 * receive thread. Closing or reconnecting is no loss, while a drop by the server or an impossible
 * length is.
 */
#include "net/od_socket.h"

#include <gmock/gmock.h>
#include <sys/socket.h>

#include "engine/log.h"
#include "tests/support/quiet_line.h"

namespace bxxl {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Socket final : public ODSocket {
public:
    // Receiving ends while this class is still whole. In the base destructor messages_ would be
    // destroyed already, and virtual calls would no longer reach this OnRecv.
    ~Socket() { stopReceiving(); }

    // Calls Run() until a call adds nothing, so it does not matter how many messages one call
    // delivers. The list is left empty for the next check.
    std::vector<std::string> takeMessages() {
        size_t before = 0;
        do {
            before = messages_.size();
            Run();
        } while (messages_.size() > before);
        return std::exchange(messages_, {});
    }

private:
    void OnRecv(std::string_view message) override { messages_.emplace_back(message); }

    std::vector<std::string> messages_;
};

class SocketTest : public testing::Test {
protected:
    static constexpr uint16_t Key = 0x1234;

    void SetUp() override {
        // Has to equal the key of `server`, since the key goes into the check of each frame.
        socket.setFrameKey(Key);
        connect();
    }

    // Also replaces a connection that is still open. A failed assertion leaves only this function,
    // not the test that called it.
    void connect() { ASSERT_TRUE(socket.Create() && socket.Connect("localhost", server.gamePort())); }

    // Returns once the receive thread has dealt with them.
    void arrive(std::string_view bytes) {
        server.sendBytes(bytes);
        awaitQuietLine(server, socket);
    }

    static std::string frame(std::string_view message) { return packFrame(message, Key); }

    practice::Server server{Key};
    Socket socket;
};

TEST_F(SocketTest, AFrameIsLengthCheckFlagSumAndMessage) {
    Socket listener;
    Socket peer;
    std::string address;
    // Port 0 lets the system pick a free port, which localPort then reads back.
    ASSERT_TRUE(listener.Create() && listener.Bind(0) && listener.Listen(1));
    ASSERT_TRUE(socket.Create() && socket.Connect("127.0.0.1", localPort(static_cast<int>(listener))));
    ASSERT_TRUE(listener.Accept(peer, &address));

    EXPECT_EQ(socket.SendPack("\x01\x39\xFF"), 9);

    std::string wire(9, '?');
    EXPECT_EQ(peer.Recv(wire), 9);
    // Length 3, then the check 0x1237 made from the key 0x1234 and that length, flag 0, and the
    // low byte of the sum 0x01 + 0x39 + 0xFF = 0x139. The header takes 6 bytes, which with the
    // message makes 9. The suffix s keeps the zero bytes in the string.
    EXPECT_EQ(wire, "\x00\x03\x12\x37\x00\x39\x01\x39\xFF"s);
    EXPECT_EQ(address, "127.0.0.1");
    EXPECT_EQ(ODSocket::DnsParse("localhost"), "127.0.0.1");
}

TEST_F(SocketTest, GluedFramesSplitAnywhereArriveWhole) {
    const std::string stream = frame("first") + frame("2") + frame("third");
    // The frames are 11, 7 and 11 bytes long, so the split runs from 0 to 29 and falls on each
    // place within headers and messages. At both ends one of the two pieces is empty.
    for (size_t split = 0; split <= stream.size(); ++split) {
        arrive(stream.substr(0, split));
        arrive(stream.substr(split));
        EXPECT_THAT(socket.takeMessages(), ElementsAre("first", "2", "third")) << "split at " << split;
    }
    for (const char byte : stream) arrive({&byte, 1});
    EXPECT_THAT(socket.takeMessages(), ElementsAre("first", "2", "third"));
}

TEST_F(SocketTest, TheLongestMessageArrives) {
    // 32767 is 0x7FFF; one more, 0x8000, is refused as a length further down. The short frame
    // behind it shows that the end of the long one was found.
    const std::string longest(32767, 'x');
    arrive(frame(longest) + frame("next"));
    EXPECT_TRUE(socket.takeMessages() == (std::vector{longest, "next"s}));
}

TEST_F(SocketTest, AWrongCheckOrFlagOneDropsThatFrameAloneAndTheSumIsNotVerified) {
    // Atomic, since log lines may come from the receive thread.
    std::atomic<int> errors = 0;
    engine::redirectLog([&](std::string_view line) { errors += line.find("OnRecv error") != line.npos; });
    // The letters stand apart from the header because a, b and c are hex digits and would be read
    // into the escape before them.
    arrive("\x00\x01\x12\x34\x00\x61"s + "a");  // the check is off by one bit
    arrive("\x00\x01\x12\x35\x01\x62"s + "b");
    // The sum of "c" is 0x63, not 0, yet this frame gets through.
    arrive("\x00\x01\x12\x35\x00\x00"s + "c");
    // Taken back before the test ends, as the callback refers to the local `errors`.
    engine::redirectLog({});

    EXPECT_THAT(socket.takeMessages(), ElementsAre("c"));
    EXPECT_EQ(errors, 2);
    EXPECT_TRUE(socket.isConnect());
}

TEST_F(SocketTest, AnImpossibleLengthLosesTheConnection) {
    // Lengths 0 and 32768. After either, the start of the next frame is unknown, so "after" is
    // lost with the connection, while "before" was complete and stays.
    for (const std::string& length : {"\x00\x00"s, "\x80\x00"s}) {
        connect();
        arrive(frame("before") + length + frame("after"));
        EXPECT_FALSE(socket.isConnect());
        EXPECT_TRUE(socket.isDisConnect());
        EXPECT_THAT(socket.takeMessages(), ElementsAre("before"));
        socket.OnDisConnection();
    }
}

TEST_F(SocketTest, HalfAFrameGoesWithItsConnection) {
    // Nine bytes are a whole header and three letters. If they outlived the reconnect, the bytes
    // of the next frame would be taken for the rest of the message and "whole" would not arrive.
    arrive(frame("cut by the client").substr(0, 9));
    socket.Close();
    connect();
    arrive(frame("whole") + frame("cut by the server").substr(0, 9));
    EXPECT_FALSE(socket.isDisConnect()) << "closing is no loss";

    server.drop();
    awaitQuietLine(server, socket);
    EXPECT_TRUE(socket.isDisConnect());

    connect();
    arrive(frame("fresh"));
    EXPECT_THAT(socket.takeMessages(), ElementsAre("whole", "fresh"));
}

TEST_F(SocketTest, ReconnectingOverAndOverIsNeverTakenForALoss) {
    for (int i = 0; i < 100; ++i) {
        connect();
        server.sendBytes(frame("in flight"));
        // There is no wait for a quiet line, so the next connect() can cut in while the receive
        // thread is still busy with the old one.
        server.poll();
    }
    awaitQuietLine(server, socket);
    EXPECT_TRUE(socket.isConnect());
    EXPECT_FALSE(socket.isDisConnect());
}

TEST_F(SocketTest, WithoutAConnectionMessagesAreDiscarded) {
    server.setReachable(false);
    ASSERT_TRUE(socket.Create());
    EXPECT_FALSE(socket.Connect(practice::Host, server.gamePort()));
    EXPECT_EQ(ODSocket::GetError(), ECONNREFUSED);
    // The result is the size of the frame, 6 + 2, even though nothing was sent, so it says nothing
    // about delivery.
    EXPECT_EQ(socket.SendPack("\x01\x39"), 8);
    EXPECT_FALSE(socket.isDisConnect());

    server.setReachable(true);
    connect();
    awaitQuietLine(server, socket);
    EXPECT_THAT(server.receivedIds(), IsEmpty());
}

TEST_F(SocketTest, AFullSendBufferIsWaitedOut) {
    constexpr int Messages = 60;
    const pt_ROLE_Chat_REQ line{.text = std::string(10000, 'x')};
    // The texts alone come to 60 * 10000 = 600000 bytes and the reader starts 50 ms late, so that
    // the sends run into a full buffer.
    const int smallBuffer = 4096;
    setsockopt(static_cast<int>(socket), SOL_SOCKET, SO_SNDBUF, &smallBuffer, sizeof smallBuffer);
    server.ignore<pt_ROLE_Chat_REQ>();
    {
        // Leaving the block stops and joins the reader, so the server is not polled from two
        // threads when awaitQuietLine follows.
        const std::jthread slowReader([&](const std::stop_token& stop) {
            std::this_thread::sleep_for(50ms);
            while (!stop.stop_requested()) server.poll(1ms);
        });
        for (int i = 0; i < Messages; ++i) socket.SendPack(practice::Body(line).bytes());
    }
    awaitQuietLine(server, socket);

    EXPECT_FALSE(socket.isDisConnect());
    EXPECT_EQ(server.count<pt_ROLE_Chat_REQ>(), Messages);
}

// A send that fails while a failed send is being recovered only loses the line, or one broken line would recover
// within a recovery without end.
TEST_F(SocketTest, AFailureWithinARecoveryStartsNoOtherRecovery) {
    class Recovering final : public ODSocket {
    public:
        ~Recovering() { stopReceiving(); }
        int recoveries = 0;

    private:
        void OnRecv(std::string_view) override {}
        void recoverFromFailedSend(std::string frame) override {
            // The bound keeps nested recoveries from running on without end: if they did nest, the
            // count would reach 10 instead of 1.
            if (++recoveries < 10) SendPack(frame);
        }
    };
    Recovering broken;
    ASSERT_TRUE(broken.Create() && broken.Connect(practice::Host, server.gamePort()));
    shutdown(static_cast<int>(broken), SHUT_WR);
    broken.SendPack("\x01\x39");
    EXPECT_EQ(broken.recoveries, 1);
    EXPECT_TRUE(broken.isDisConnect());
}

TEST_F(SocketTest, TheLineOutlivesTheSocket) {
    {
        Socket leaving;
        ASSERT_TRUE(leaving.Create() && leaving.Connect(practice::Host, server.gamePort()));
    }
    for (int poll = 0; poll < 5; ++poll) server.poll(10ms);
    // One client is the socket from SetUp, the other the line that `leaving` left open. The polls
    // before give the server time to notice if it had been closed.
    EXPECT_EQ(server.clients().size(), 2U);
}

TEST_F(SocketTest, TheThreadWakesAtOnceForAConnectionAndForItsEnd) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
        const Socket idle;
        Socket busy;
        ASSERT_TRUE(busy.Create() && busy.Connect(practice::Host, server.gamePort()));
        // One byte is half a length field, so the thread is in the middle of a frame when the line
        // ends.
        server.sendBytes("\x01");
        awaitQuietLine(server, busy);
        server.drop();
        server.poll();
    }
    // 5 s for 20 rounds leave 250 ms for each, so a thread that slept out a long timeout at its
    // start or end would show.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace bxxl
