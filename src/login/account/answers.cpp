/*
 * Handles the user centre's answers to logins, registrations and nickname changes. A handler first
 * takes down the loading sign and stops on failure, then reads the account. The quick registration
 * only fills in its form; the others put the account into the session and go on to a login check.
 */
#include "login/account/login_infor_set_layer.h"
#include "login/account/user_center.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

bool userCenterFailed(CInputStream& in) {
    // The loading sign goes before the result is read, so it disappears on failure too.
    screens().disMissLoading();
    return failed(in, Prompt::Always, Failure::NonZero);
}

UserData_NET readAccount(CInputStream& in, PlayerSession& session) {
    auto user = read<UserData_NET>(in);
    session.setLoginInfo(std::to_string(user.accountId), user.loginText, user.accessToken);
    return user;
}

void checkLogin(CInputStream& in, PlayerSession& session) {
    const UserData_NET user = readAccount(in, session);
    // isChannelsOwn() picks the check: the session's own, or the channel's, which gets an empty
    // last argument here.
    if (!userCenter::isChannelsOwn()) return session.OnCheckLogin();
    userCenter::checkChannelLogin(std::to_string(user.accountId), user.loginText, user.accessToken, {});
}

}  // namespace

void pt_UserCenter_Login_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (userCenterFailed(in)) return;
    checkLogin(in, *session);
    if (!userCenter::isChannelsOwn()) screens().colseLoginInfoSet();
}

void pt_UserCenter_Regedit_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (userCenterFailed(in)) return;
    readAccount(in, *session);
    session->OnCheckLogin();
    screens().colseLoginInfoSet();
}

void pt_UserCenter_ModifyNick_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (!userCenterFailed(in)) checkLogin(in, *session);
}

void pt_UserCenter_FastRegedit_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (userCenterFailed(in)) return;
    const auto user = read<UserData_NET_ALL>(in);
    const auto* panel = screens().find<LoginInforSetLayer>();
    // The player may have closed the panel or left the quick form by now; the answer is then
    // dropped.
    if (auto* form = panel ? panel->quickForm() : nullptr) form->setinformation({user.accountName, user.password});
}

void pt_UserCenterBaiDu_Regedit_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (userCenterFailed(in)) return;
    // The password stands before the account in the stream, so it has to be read first.
    const auto password = read<std::string>(in);
    const UserData_NET user = readAccount(in, *session);
    const std::string userId = std::to_string(user.accountId);
    stored::setAccessUserId(userId);
    stored::setAccessToken(user.accessToken);
    userCenter::checkChannelLogin(userId, user.accountName, user.accessToken, userCenter::enciphered(password));
}

}  // namespace bxxl
