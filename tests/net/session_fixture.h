/*
 * Connects the shared session to a practice server and registers the fixture as its listener, so
 * that callbacks become lines of text. Network state is reset before and after each test, so none
 * inherits a connection. A test connects, acts, and calls settle() before it looks at either side.
 */
#pragma once

#include <gmock/gmock.h>

#include "net/net_mgr.h"
#include "net/player_session.h"
#include "tests/support/quiet_line.h"

namespace bxxl {

// The session and a server with no features, with everything that the session tells the layers above in `events`.
class SessionTest : public testing::Test, private SessionListener {
protected:
    SessionTest() {
        NetMgr::reset();
        session().setListener(this);
    }
    // Runs while `server` and the listener still exist, as members and bases are destroyed after
    // this body.
    ~SessionTest() override { NetMgr::reset(); }

    void settle() { awaitQuietLine(server, session()); }

    void connectToGame(Phase phase, LoginState loginState) {
        // A failed send in game reconnects by this list. Phase and login state are set before
        // connecting because they decide what the session then sends.
        session().serverList = {{.host = practice::Host, .port = server.gamePort()}};
        session().phase = phase;
        session().loginState = loginState;
        NetMgr::shareNetMgr()->connect(practice::Host, server.gamePort());
        settle();
    }

    practice::Server server;
    // Static, so that handlers without captures can write to it. It therefore outlives a test, and
    // SetUp has to clear it.
    static inline std::vector<std::string> events;
    int32_t platform = 1;
    bool loading = false;

private:
    void SetUp() override { events.clear(); }

    void showPrompt(const std::string& text) override { events.push_back("prompt " + text); }
    void onConnectFailed() override { events.push_back("connect failed"); }
    void onConnected() override { events.push_back("connected"); }
    void onDropped() override { events.push_back("dropped"); }
    void onLoggedOut() override { events.push_back("logged out"); }
    bool isLoading() override { return loading; }
    int32_t platformId() override { return platform; }
    int32_t channelId() override { return 33; }
    int32_t versionCode() override { return 117; }
};

}  // namespace bxxl
