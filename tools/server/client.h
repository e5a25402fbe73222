#pragma once

#include <string_view>

#include "tools/server/body.h"
#include "tools/server/connection.h"
#include "tools/server/role.h"

namespace bxxl::practice {

class Server;

// The two servers use some of the same message ids.
enum class Side { Gateway, Game };

// One connected player, as a feature sees them. Its state() lasts as long as the connection. Fields are as for Body.
class Client : public FeatureStates {
public:
    Client(Server& server, Side side, Connection connection);

    // These answer the request that is being handled.
    template <class... Fields>
    void ok(const Fields&... fields) {
        push(answerId_, fields...);
    }
    // Result -2, whose text the client shows.
    void refuse(std::string_view text);
    // Result -1, whose text many of the client's handlers drop.
    void fail(std::string_view text);
    // With no result byte in front.
    template <class... Fields>
    void raw(const Fields&... fields) {
        pushRaw(answerId_, fields...);
    }

    // Any message, behind the result byte of a success.
    template <class... Fields>
    void push(MessageId id, const Fields&... fields) {
        pushRaw(id, Success, fields...);
    }
    template <class... Fields>
    void pushRaw(MessageId id, const Fields&... fields) {
        sendBody(id, Body(fields...));
    }

    // The role must be one of the server's.
    void logIn(Role& role);
    bool isLoggedIn() const { return role_ != nullptr; }
    // A blank one until the login.
    Role& role() { return role_ ? *role_ : stranger_; }
    Server& server() const { return server_; }
    Side side() const { return side_; }
    Connection& connection() { return connection_; }

private:
    friend class Server;

    static constexpr int8_t Success = 0;

    void sendBody(MessageId id, const Body& body);

    Server& server_;
    Side side_;
    Connection connection_;
    MessageId answerId_ = noMessageId;
    Role* role_ = nullptr;
    Role stranger_;
};

}  // namespace bxxl::practice
