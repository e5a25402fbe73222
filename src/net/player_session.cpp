/*
 * Connects the socket's events to the game: a queued message goes to the handler registered for
 * its id, and a connection or a drop becomes a request or a call on the listener. The phase
 * decides most of it, as it selects the answer table, the server to reconnect to and whether a
 * drop is reported. Login texts, the listener and the answer tables have to be set before a login
 * can run its course. When a send fails, the session reconnects and then either repeats the frame
 * or checks in again and parks it.
 */
#include "net/player_session.h"

#include "engine/log.h"

namespace bxxl {
namespace {

// On this platform the account panel's answers send the login check.
constexpr int32_t AccountPanelPlatform = 1;

// Stands in until the application plugs in its listener.
class NoListener final : public SessionListener {
    // Differs from AccountPanelPlatform, so without a listener OnConnection sends the login check
    // itself.
    static constexpr int32_t Unknown = -1;

    void showPrompt(const std::string&) override {}
    void onConnectFailed() override {}
    void onConnected() override {}
    void onDropped() override {}
    void onLoggedOut() override {}
    bool isLoading() override { return false; }
    int32_t platformId() override { return Unknown; }
    int32_t channelId() override { return Unknown; }
    int32_t versionCode() override { return Unknown; }
};

// When two rows share an id, the later one wins.
std::map<MessageId, Answer> byId(std::span<const Answer> rows) {
    std::map<MessageId, Answer> answers;
    for (const Answer& row : rows) answers[row.id] = row;
    return answers;
}

}  // namespace

// Built when the library is loaded, so that its receive thread waits for a line from then on.
PlayerSession PlayerSession::instance_;

PlayerSession::PlayerSession() = default;

PlayerSession::~PlayerSession() {
    stopReceiving();
}

PlayerSession* PlayerSession::GetInstancePtr() {
    // The static local runs init() at the first call only; later calls just return the address.
    [[maybe_unused]] static const bool initialised = instance_.init();
    return &instance_;
}

bool PlayerSession::init() {
    Init();
    return true;
}

void PlayerSession::setListener(SessionListener* listener) {
    listener_ = listener;
}

SessionListener& PlayerSession::listener() const {
    // Callers can use the result without a null check, even after reset() has unplugged the real
    // listener.
    static NoListener nobody;
    return listener_ ? *listener_ : nobody;
}

void PlayerSession::setAnswers(std::span<const Answer> gatewayRows, std::span<const Answer> gameRows) {
    gatewayAnswers_ = byId(gatewayRows);
    gameAnswers_ = byId(gameRows);
}

void PlayerSession::setLoginInfo(std::string text1, std::string text2, std::string text3) {
    // The two extras are passed by value, so they are copied before the other overload overwrites
    // the array they come from.
    setLoginInfo(loginTexts[0], loginTexts[1], std::move(text1), std::move(text2), std::move(text3));
}

void PlayerSession::setLoginInfo(std::string extra1, std::string extra2, std::string text1, std::string text2,
                                 std::string text3) {
    loginTexts = {std::move(extra1), std::move(extra2), std::move(text1), std::move(text2), std::move(text3)};
}

void PlayerSession::OnCheckLogin() {
    const pt_CheckLogin_REQ request{
        .loginText1 = loginTexts[2],
        .loginText2 = loginTexts[3],
        .loginText3 = loginTexts[4],
        .platformId = listener().platformId(),
        .channelId = listener().channelId(),
        .versionCode = listener().versionCode(),
    };
    engine::log("------------------getVersionCode %d--------------------", request.versionCode);
    engine::log("PlayerSession::OnConnection req.version = %d", request.versionCode);
    sendPacket(request);
}

const SectionData_NET* PlayerSession::chosenServer() const {
    // The signed size keeps the comparison right for negative indexes. With 3 entries, 0 to 2 give
    // a pointer, -1 and 3 give null. The pointer leads into serverList, so it must not be kept
    // across a change of that list, such as Release().
    return serverIndex >= 0 && serverIndex < std::ssize(serverList) ? &serverList[serverIndex] : nullptr;
}

void PlayerSession::OnRecv(std::string_view message) {
    CInputStream in(message);
    const bool atGateway = phase == Phase::Gateway;
    const Answer* answer = nullptr;
    // A message too short to hold an id is never read; it ends like an unknown id, in the error
    // log.
    if (message.size() >= sizeof(MessageId))
        answer = lookUp(atGateway ? gatewayAnswers_ : gameAnswers_, read<MessageId>(in));
    if (!answer) return logReceiveError();

    // Static tables are saved from a game server only while the cache is out of date; at the
    // gateway the flag does not count. saveData gets the message with its id, while the handler's
    // stream already stands behind it.
    if (answer->saveData && (atGateway || !cacheValid)) answer->saveData(message);
    answerInHand_ = answer->id;
    answer->handler(in, this);
    answerInHand_ = noMessageId;
}

void PlayerSession::OnConnection() {
    // Connections made in another login state, such as a reconnect after login, start nothing
    // here.
    if (loginState != LoginState::LoggingIn) return;
    if (phase == Phase::Gateway) return sendPacket(pt_SectionGetGonggao_REQ{});

    listener().onConnected();
    if (phase != Phase::GameLogin) return;
    engine::log("PlayerSession::OnConnection [%d]", static_cast<int>(loginState));
    if (listener().platformId() != AccountPanelPlatform) OnCheckLogin();
}

void PlayerSession::OnDisConnect() {
    listener().onConnectFailed();
}

void PlayerSession::OnDisConnection() {
    // The server screen connects anew at a tap. Character creation and loading, which follow it, cannot.
    const bool stranded = phase == Phase::GameLogin && (role || listener().isLoading());
    // A drop at the gateway, or at game login with no role and no loading screen, ends here:
    // neither the base class nor the listener hears of it.
    if (phase != Phase::InGame && !stranded) return;
    ODSocket::OnDisConnection();
    listener().onDropped();
}

void PlayerSession::OnDisConnection2() {
    if (phase != Phase::InGame) return;
    ODSocket::OnDisConnection();
    listener().onLoggedOut();
}

void PlayerSession::Release() {
    // Assigning through the base reference empties LoginStores alone; LastingStores and the login
    // progress stay. Parked frames go too, or the next login could send the former player's
    // requests.
    static_cast<LoginStores&>(*this) = {};
    clearPark();
}

void PlayerSession::reset() {
    resetSocket();
    // Unlike Release(), this also clears the login progress and, through SessionStore, the lasting
    // stores.
    static_cast<LoginProgress&>(*this) = {};
    static_cast<SessionStore&>(*this) = {};
    setListener(nullptr);
    setAnswers({}, {});
}

void PlayerSession::recoverFromFailedSend(std::string frame) {
    if (!reconnect()) return markLost();
    if (phase == Phase::Gateway || loginState == LoginState::LoggingIn) {
        // The bytes are framed already, so they go through Send; SendPack would frame them a
        // second time.
        Send(frame);
        return;
    }
    // The server does not know the new connection yet: the answer to the login check sends the frame.
    OnCheckLogin();
    park(std::move(frame));
}

bool PlayerSession::reconnect() {
    if (phase == Phase::Gateway) return Create() && Connect(gatewayHost, static_cast<uint16_t>(gatewayPort));
    // With no valid server chosen this fails before Create(), which would close the present
    // socket.
    const SectionData_NET* server = chosenServer();
    return server && Create() && Connect(server->host, static_cast<uint16_t>(server->port));
}

}  // namespace bxxl
