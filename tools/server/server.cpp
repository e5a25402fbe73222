/*
 * Runs both listeners and their clients from one loop: a poll accepts connects, hands each
 * received message to dispatch, flushes output and last drops finished lines. Dispatch logs the
 * message and runs the newest handler for its side and id, so handlers stack and removing one
 * brings back the one before. Received messages stay as raw bytes until forgetRequests and are
 * decoded when asked for.
 */
#include "tools/server/server.h"

#include <poll.h>
#include <stdexcept>

namespace bxxl::practice {

Server::Server(uint16_t frameKey) : frameKey_(frameKey) {}

Server::~Server() = default;

void Server::poll(std::chrono::milliseconds timeout) {
    if (timeout.count() > 0) waitForWork(timeout);
    acceptNewcomers();
    for (Client& client : clients_) {
        for (const std::string& message : client.connection().receive()) dispatch(client, message);
    }
    for (Client& client : clients_) client.connection().flush(bytesPerPoll_);
    clients_.remove_if([](Client& client) { return client.connection().isFinished(); });
}

void Server::waitForWork(std::chrono::milliseconds timeout) {
    std::vector<pollfd> watched{{gateway_.descriptor(), POLLIN}, {game_.descriptor(), POLLIN}};
    for (Client& client : clients_) {
        const Connection& connection = client.connection();
        // Skips the wait, so that the poll goes straight on to remove this client.
        if (connection.isFinished()) return;
        const int events = (connection.isOpen() ? POLLIN : 0) | (connection.hasOutput() ? POLLOUT : 0);
        watched.push_back({connection.descriptor(), static_cast<short>(events)});
    }
    ::poll(watched.data(), watched.size(), static_cast<int>(timeout.count()));
}

void Server::acceptNewcomers() {
    while (auto line = gateway_.accept(frameKey_)) clients_.emplace_back(*this, Side::Gateway, std::move(*line));
    while (auto line = game_.accept(frameKey_)) clients_.emplace_back(*this, Side::Game, std::move(*line));
}

void Server::dispatch(Client& client, const std::string& message) {
    CInputStream header(message);
    const auto id = read<MessageId>(header);
    const Kind kind{client.side(), id};
    // Logged before the handler lookup, so received also returns requests that had no handler.
    received_.push_back({kind, message});

    if (handlers_[kind].empty()) {
        fmt::print(stderr, "practice server: no answer to request {:#06x}\n", id);
        unanswered_.push_back(id);
        return;
    }
    // The copied pointer keeps the handler alive if it restores its own request while it runs.
    const std::shared_ptr<Handler> handler = handlers_[kind].back();
    // Set before intercept, which therefore sees the client with the answer id in place.
    client.answerId_ = answerTo(id);
    if (intercept && intercept(client)) return;
    (*handler)(client, CInputStream(message));
}

void Server::addHandler(Kind kind, Handler handler) {
    handlers_[kind].push_back(std::make_shared<Handler>(std::move(handler)));
}

void Server::removeHandler(Kind kind) {
    if (!handlers_[kind].empty()) handlers_[kind].pop_back();
}

Role& Server::addRole(Role role) {
    const int32_t id = role.id();
    // A map keeps its nodes in place, so pointers to a replaced role, latestRole_ among them, then
    // see the new one.
    return roles_[id] = std::move(role);
}

Role* Server::findRole(int32_t roleId) {
    const auto found = roles_.find(roleId);
    return found == roles_.end() ? nullptr : &found->second;
}

Role& Server::role() {
    if (!latestRole_) throw std::logic_error("no role has logged in");
    return *latestRole_;
}

std::vector<CInputStream> Server::received(Kind kind) const {
    std::vector<CInputStream> messages;
    for (const Received& entry : received_) {
        if (entry.kind == kind) messages.emplace_back(entry.message);
    }
    return messages;
}

CInputStream Server::lastReceived(Kind kind) const {
    const std::vector<CInputStream> messages = received(kind);
    if (messages.empty()) throw std::logic_error(fmt::format("request {:#06x} has not been received", kind.second));
    return messages.back();
}

std::vector<MessageId> Server::receivedIds() const {
    std::vector<MessageId> ids;
    for (const Received& entry : received_) ids.push_back(entry.kind.second);
    return ids;
}

void Server::forgetRequests() {
    received_.clear();
    unanswered_.clear();
}

void Server::sendBytes(std::string_view bytes) {
    for (Client* client : clients()) client->connection().sendBytes(bytes);
}

void Server::drop() {
    for (Client* client : clients()) client->connection().hangUp();
}

void Server::setReachable(bool reachable) {
    // Connects still queued on the old sockets would be lost when setListening replaces them.
    acceptNewcomers();
    gateway_.setListening(reachable);
    game_.setListening(reachable);
}

std::vector<Client*> Server::clients() {
    // Takes in whoever connected since the last poll, so that a push reaches them too. The
    // pointers hold until a poll removes the client.
    acceptNewcomers();
    std::vector<Client*> open;
    for (Client& client : clients_) {
        if (client.connection().isOpen()) open.push_back(&client);
    }
    return open;
}

}  // namespace bxxl::practice
