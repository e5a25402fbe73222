/*
 * Turns a feature's answers into messages. Text answers get a result byte in front, and everything
 * passes through sendBody, which puts the id before the fields and hands the bytes to the
 * connection.
 */
#include "tools/server/client.h"

#include "protocol/frame.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

constexpr int8_t Error = -1;
constexpr int8_t Refusal = -2;

}  // namespace

Client::Client(Server& server, Side side, Connection connection)
    : server_(server), side_(side), connection_(std::move(connection)) {}

void Client::refuse(std::string_view text) {
    raw(Refusal, text);
}

void Client::fail(std::string_view text) {
    raw(Error, text);
}

void Client::logIn(Role& role) {
    role_ = server_.latestRole_ = &role;
}

void Client::sendBody(MessageId id, const Body& body) {
    const Body message(id, body);
    if (server_.onSend) server_.onSend(*this, message.bytes());
    if (message.bytes().size() <= MaxMessageSize) return connection_.sendMessage(message.bytes());
    // Its length would read as a broken stream.
    fmt::print(stderr, "practice server: message {:#06x} does not fit in a frame\n", id);
    // The refusal passes through sendBody again under the same id; its text is short, so it goes
    // no deeper.
    pushRaw(id, Refusal, "消息过长");
}

}  // namespace bxxl::practice
