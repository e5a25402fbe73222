/*
 * Carries events from the Java side into the game by posting them to the network pump, so that the
 * session, the order database and the listener are used there and not on the caller's thread. The
 * lambdas copy their arguments because they run after the callback has returned. Logins fill the
 * session, order ids go to MySqlData, and other events reach the PlatformListener, the server or
 * the log.
 */
#include "platform/sdk_callbacks.h"

#include "engine/log.h"
#include "net/net_mgr.h"
#include "net/player_session.h"
#include "platform/end_game.h"
#include "platform/head_pictures.h"
#include "platform/my_sql_data.h"

namespace bxxl::sdk {
namespace {

constexpr std::string_view NoHead = "null";

void connectToChosenServer() {
    if (const SectionData_NET* server = session().chosenServer()) {
        NetMgr::shareNetMgr()->connect(server->host, server->port);
    } else {
        engine::log("The channel logged in, but no server is chosen");
    }
}

// The listener is looked up when the event runs, not when it is posted, since it may have been
// replaced or cleared in between.
void tellListener(void (PlatformListener::*event)()) {
    NetMgr::post([event] {
        if (PlatformListener* listener = platformListener()) (listener->*event)();
    });
}

}  // namespace

void onLogin(std::string a, std::string b, std::string c) {
    NetMgr::post([=] {
        // The second and third texts change places on the way into the session. They are stored
        // before the connection is started.
        session().setLoginInfo(a, c, b);
        connectToChosenServer();
    });
}

void onLoginLeiDou(std::string a, std::string b, std::string c, std::string d, std::string e) {
    NetMgr::post([=] {
        session().setLoginInfo(a, b, c, e, d);
        connectToChosenServer();
    });
}

void onLoginMiLe(std::string a, std::string b, std::string c) {
    NetMgr::post([=] { session().setLoginInfo(a, c, b); });
}

void outLogin() {
    NetMgr::post([] { session().OnDisConnection2(); });
}

void onPay(int a, int b, int c) {
    NetMgr::post([=] {
        engine::log("onPay %d %d %d", a, b, c);
        if (PlatformListener* listener = platformListener()) listener->onPaid();
    });
}

void setPayChargeId(std::string orderId, std::string code) {
    // The order is stored as pending, so selectPayAndUpdateState() will report it to the game
    // server.
    NetMgr::post([=] { MySqlData::insertPay(orderId, code); });
}

void delPayChargeId(std::string orderId) {
    NetMgr::post([=] { MySqlData::deletePay(orderId); });
}

void onSkyShare(std::string text1, std::string text2, std::string text3, std::string text4) {
    NetMgr::post([=] {
        send(pt_Pay_ShareSiKai_REQ{.text1 = text1,
                                   .text2 = text2,
                                   .text3 = text3,
                                   .text4 = text4,
                                   .sessionNumber = std::to_string(session().serverId)});
    });
}

void updataHead(int roleId, std::string path, int type) {
    NetMgr::post([=] {
        // The number is not checked here; deliverHead() drops those that are no HeadTarget.
        const auto target = static_cast<HeadTarget>(type);
        if (path == NoHead) return deliverHead(target, roleId, "");
        // A path that the session already has is kept, while the listener still gets the new one.
        if (session().get_head_Path_By_id(roleId).empty()) session().headPaths[roleId] = path;
        deliverHead(target, roleId, path);
    });
}

void updataMyHead() {
    tellListener(&PlatformListener::onOwnHeadChanged);
}

void onEnter(int code) {
    NetMgr::post([=] { engine::log("onEnter %d", code); });
}

void exitCallBack() {
    tellListener(&PlatformListener::onExitRequested);
}

void onExit() {
    // Ends the game without consulting the listener, unlike exitCallBack().
    NetMgr::post(endGame);
}

}  // namespace bxxl::sdk
