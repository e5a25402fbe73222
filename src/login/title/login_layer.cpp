/*
 * Runs the title screen from the first connection to the request for the server list. The entry
 * button and the notice take turns: closeEntryBtn hides the button and starts a timer, the notice
 * stops that timer, and closing the notice brings the button back. A second timer falls back on
 * the cached server list. Downloads that end here are written to files named by their tag.
 */
#include "login/title/login_layer.h"

#include "engine/log.h"
#include "engine/user_defaults.h"
#include "login/servers/section_cache.h"
#include "login/title/dialog_layer.h"
#include "net/answer_handlers.h"
#include "net/net_mgr.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "platform/end_game.h"
#include "platform/my_sql_data.h"
#include "platform/settings.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float GatewayPatience = 5.5f;  // seconds
constexpr std::string_view NoticeTimer = "notice";

void connectToGateway() {
    NetMgr::shareNetMgr()->connect(settings().gateway.host, settings().gateway.port);
}

}  // namespace

LoginLayer::~LoginLayer() {
    LayerManage::LayerremoveTexture(ScreenId::Title);
}

void LoginLayer::init() {
    MySqlData::createDataBase();
    addBackdrop("Login/login_bg.png");
    entryButton_ = addButton("Login/login_btn.png", {ScreenCenter.x, 100}, [this] { menuEntryCallback(); });
    addLabel("v1.1.7", {0, 0}, {.size = 18, .anchor = Anchor::BottomLeft, .z = 2});

    if (hasChannelSdk()) initSDK();
    // The session is set to the gateway phase before the connection is asked for, so that nothing
    // arriving on it meets the state of an earlier login.
    session().loginState = LoginState::LoggingIn;
    session().phase = Phase::Gateway;
    screens().InitpopupLoginInfoSet();
    connectToGateway();
}

bool LoginLayer::onKey(engine::Key key) {
    if (key == engine::Key::Back) keyBackClicked();
    return true;
}

void LoginLayer::keyBackClicked() {
    if (!sdkHandlesExit()) endGame();
    destory();
}

void LoginLayer::updateGonggao(const std::string& first, const std::string& second, const std::string& third) {
    // Without this the timer could show the button while the notice is still open; dialogLayer
    // shows it through startloginBtn when it closes.
    unschedule(NoticeTimer);
    add<dialogLayer>(first, second, third);
}

void LoginLayer::openEntryBtn() {
    entryButton_->setVisible(true);
}

void LoginLayer::closeEntryBtn() {
    // With no connection no notice can come, so the button is left as it is.
    if (!session().isConnect()) return;
    entryButton_->setVisible(false);
    // Brings the button back after 5.5 seconds if no notice has stopped the timer.
    scheduleOnce(NoticeTimer, GatewayPatience, [this] { openEntryBtn(); });
}

void LoginLayer::menuEntryCallback() {
    if (!getIsPhoneManager()) return screens().popupPrompt("不支持此设备!");
    const int channel = getChannelId();
    send(pt_SectionGet_REQ{
        .versionCode = getVersionCode(), .machineId = getmachineId(), .platformText = "android", .channelId = channel});
    // On channel 0 there is no fallback, and the screen waits for the gateway's answer alone.
    if (channel != 0) scheduleOnce("updateTime", GatewayPatience, loginToSectionLayer);
}

void LoginLayer::loginToSectionLayer() {
    const std::string message = loadSectionCache();
    // With nothing cached the player stays on the title screen.
    if (message.empty()) return;
    CInputStream in(message);
    // The cache holds the whole message, while the handler starts reading after the id, so the id
    // is taken off first.
    read<MessageId>(in);
    pt_SectionGet_RESP_handler::handler(in, &session());
}

void LoginLayer::onHttpRequestCompleted(const HttpResponse& response) {
    engine::log("%s completed", response.tag);
    engine::log("response code: %d", response.code);
    if (!response.succeeded) {
        engine::log("response failed");
        return engine::log("error buffer: %s", response.error);
    }
    const std::string path = getSDFileTree(response.tag);
    if (!path.empty() && engine::writeFileAtomically(path, response.body)) engine::log("pathKey: %s", path);
}

}  // namespace bxxl
