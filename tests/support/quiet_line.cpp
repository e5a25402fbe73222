/*
 * Decides whether the line is at rest by comparing byte counts at its two ends: what one side sent
 * must equal what the other received, in both directions. The server runs in this process and has
 * to be polled between the checks to make progress.
 */
#include "tests/support/quiet_line.h"

#include <gtest/gtest.h>

namespace bxxl {
namespace {

constexpr std::chrono::seconds Patience{20};

bool isQuiet(practice::Server& server, const ODSocket& client) {
    if (!client.isConnect()) return true;
    // The client's local port is the peer port at the server's end, which tells its connection
    // from the others.
    const uint16_t port = localPort(static_cast<int>(client));
    for (practice::Client* peer : server.clients()) {
        const practice::Connection& line = peer->connection();
        if (line.peerPort() != port) continue;
        return client.traffic() == ODSocket::Traffic{.sent = line.bytesReceived(), .received = line.bytesSent()};
    }
    // The client is connected but the server has no such peer: it has not accepted the connection
    // yet, or has dropped it unnoticed by the client. Both call for more waiting.
    return false;
}

}  // namespace

void awaitQuietLine(practice::Server& server, const ODSocket& client) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (server.poll(); !isQuiet(server, client); server.poll()) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "the line does not go quiet";
        std::this_thread::yield();
    }
}

}  // namespace bxxl
