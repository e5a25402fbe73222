#pragma once

#include <array>
#include <string>
#include <string_view>

#include "net/answer.h"
#include "net/od_socket.h"
#include "net/session_listener.h"
#include "net/session_store.h"
#include "protocol/requests.h"
#include "protocol/wire.h"

namespace bxxl {

// Which server the session talks to. The gateway and the game servers use some of the same message ids.
enum class Phase { Gateway, GameLogin, InGame };

enum class LoginState { None, LoggingIn, LoggedIn };

// How far the login has come, and with which servers. A logout leaves it as it is.
struct LoginProgress {
    Phase phase = Phase::Gateway;
    LoginState loginState = LoginState::None;
    std::array<std::string, 5> loginTexts;  // the login check carries the last three
    std::string gatewayHost;
    int32_t gatewayPort = 0;
    int32_t serverIndex = 0;  // into the server list
    int32_t serverId = 0;
    bool cacheValid = false;  // the cached static tables are of the server's data version
};

// The client's one session with the servers: sends requests, hands answers to their handlers and holds the game state.
class PlayerSession final : public ODSocket, public LoginProgress, public SessionStore {
public:
    static PlayerSession* GetInstancePtr();
    bool init();

    // Null unplugs it. The session does not own it.
    void setListener(SessionListener* listener);
    SessionListener& listener() const;
    void setAnswers(std::span<const Answer> gatewayRows, std::span<const Answer> gameRows);

    template <class Request>
    void sendPacket(const Request& request) {
        COutputStream out;
        out << request;
        SendPack(asChars(out.bytes()));
    }

    void setLoginInfo(std::string text1, std::string text2, std::string text3);
    void setLoginInfo(std::string extra1, std::string extra2, std::string text1, std::string text2, std::string text3);
    void OnCheckLogin();
    // Null when the chosen index names no entry of the server list.
    const SectionData_NET* chosenServer() const;

    // Hands a whole message, id first, to its handler.
    void OnRecv(std::string_view message) override;
    // The id of the message whose handler is running, or noMessageId.
    MessageId answerInHand() const { return answerInHand_; }
    void OnConnection() override;
    // A connect failed.
    void OnDisConnect() override;
    // The line dropped.
    void OnDisConnection() override;
    // The platform logged the player out.
    void OnDisConnection2();

    // Forgets the player, at logout.
    void Release();
    // Back to how the library was loaded: no line, no state, no listener and no answers.
    void reset();

private:
    PlayerSession();
    ~PlayerSession();

    void recoverFromFailedSend(std::string frame) override;
    bool reconnect();

    static PlayerSession instance_;

    SessionListener* listener_ = nullptr;
    MessageId answerInHand_ = noMessageId;
    std::map<MessageId, Answer> gatewayAnswers_;
    std::map<MessageId, Answer> gameAnswers_;
};

inline PlayerSession& session() {
    return *PlayerSession::GetInstancePtr();
}

template <class Request>
void send(const Request& request) {
    session().sendPacket(request);
}

}  // namespace bxxl
