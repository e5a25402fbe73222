#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/frame.h"
#include "protocol/requests.h"
#include "protocol/responses.h"
#include "tools/server/client.h"
#include "tools/server/listener.h"

namespace bxxl::practice {

inline constexpr const char* Host = "127.0.0.1";

// A gateway and a game server on free loopback ports. It has no thread: nothing is read or sent outside poll().
// It answers nothing until features are added. Where an operation takes an id, that is for a request sent under two.
class Server : public FeatureStates {
public:
    explicit Server(uint16_t frameKey = DefaultFrameKey);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    uint16_t gatewayPort() const { return gateway_.port(); }
    uint16_t gamePort() const { return game_.port(); }
    // Waits that long at most for something to do, and does it.
    void poll(std::chrono::milliseconds timeout = {});

    // Answers a request, in place of any earlier handler.
    template <class Request>
    void on(std::function<void(Client&, const Request&)> handler, MessageId id = Request{}.id) {
        addHandler(kindOf<Request>(id),
                   [handler](Client& client, CInputStream in) { handler(client, read<Request>(in)); });
    }
    // Always answers a request with success and these fields.
    template <class Request, class... Fields>
    void answer(const Fields&... fields) {
        on<Request>([body = Body(fields...)](Client& client, const Request&) { client.ok(body); });
    }
    template <class Request>
    void refuse(std::string text, MessageId id = Request{}.id) {
        on<Request>([text](Client& client, const Request&) { client.refuse(text); }, id);
    }
    template <class Request>
    void ignore(MessageId id = Request{}.id) {
        on<Request>([](Client&, const Request&) {}, id);
    }
    // Undoes the latest of the four above.
    template <class Request>
    void restore(MessageId id = Request{}.id) {
        removeHandler(kindOf<Request>(id));
    }

    // Roles outlive connections. One with the same id is replaced.
    Role& addRole(Role role);
    Role* findRole(int32_t roleId);
    const std::map<int32_t, Role>& roles() const { return roles_; }
    // The role that logged in last. Throws std::logic_error when none has.
    Role& role();

    // What has been received, oldest first.
    template <class Request>
    std::vector<Request> all(MessageId id = Request{}.id) const {
        std::vector<Request> requests;
        for (CInputStream in : received(kindOf<Request>(id))) requests.push_back(read<Request>(in));
        return requests;
    }
    template <class Request>
    int count(MessageId id = Request{}.id) const {
        return static_cast<int>(received(kindOf<Request>(id)).size());
    }
    // Throws std::logic_error when there is none.
    template <class Request>
    Request last(MessageId id = Request{}.id) const {
        CInputStream in = lastReceived(kindOf<Request>(id));
        return read<Request>(in);
    }
    std::vector<MessageId> receivedIds() const;
    // The requests that had no handler.
    const std::vector<MessageId>& unanswered() const { return unanswered_; }
    void forgetRequests();

    // These act on everyone who is connected, as Client and Connection do on one.
    template <class... Fields>
    void push(MessageId id, const Fields&... fields) {
        for (Client* client : clients()) client->push(id, fields...);
    }
    template <class... Fields>
    void pushRaw(MessageId id, const Fields&... fields) {
        for (Client* client : clients()) client->pushRaw(id, fields...);
    }
    void sendBytes(std::string_view bytes);
    void drop();

    // From now on each poll sends no more than so many bytes down a line.
    void dribble(size_t bytes) { bytesPerPoll_ = bytes; }
    // While it is not reachable, connects are refused. Lines that are up stay up.
    void setReachable(bool reachable);
    // Those whose line is open, oldest first.
    std::vector<Client*> clients();

    // Sees every request before its handler, and keeps it from the handler by returning true.
    std::function<bool(Client&)> intercept;
    // Sees every message that goes out, id first.
    std::function<void(Client&, std::string_view message)> onSend;

private:
    friend class Client;

    using Kind = std::pair<Side, MessageId>;
    using Handler = std::function<void(Client&, CInputStream)>;

    struct Received {
        Kind kind;
        std::string message;
    };

    template <class Request>
    static Kind kindOf(MessageId id) {
        constexpr bool forGateway = std::is_same_v<Request, pt_SectionGetGonggao_REQ> ||
                                    std::is_same_v<Request, pt_SectionGetVersion_REQ> ||
                                    std::is_same_v<Request, pt_SectionGet_REQ>;
        return {forGateway ? Side::Gateway : Side::Game, id};
    }

    void addHandler(Kind kind, Handler handler);
    void removeHandler(Kind kind);
    std::vector<CInputStream> received(Kind kind) const;
    CInputStream lastReceived(Kind kind) const;
    void waitForWork(std::chrono::milliseconds timeout);
    void acceptNewcomers();
    void dispatch(Client& client, const std::string& message);

    uint16_t frameKey_;
    Listener gateway_;
    Listener game_;
    std::map<int32_t, Role> roles_;
    Role* latestRole_ = nullptr;
    std::list<Client> clients_;
    // The last of each is in force. Shared, so that one may be removed while it runs.
    std::map<Kind, std::vector<std::shared_ptr<Handler>>> handlers_;
    std::vector<Received> received_;
    std::vector<MessageId> unanswered_;
    size_t bytesPerPoll_ = std::numeric_limits<size_t>::max();
};

}  // namespace bxxl::practice
