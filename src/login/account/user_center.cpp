/*
 * Fills in the user centre requests and sends them, putting the wait overlay up behind them.
 * isChannelsOwn decides where the paths part: on that channel login becomes a channel check with
 * stored id and token, registrations carry an extra id, and passwords are enciphered for login and
 * nickname changes. Requests with a signature are completed first and signed last.
 */
#include "login/account/user_center.h"

#include "net/player_session.h"
#include "platform/channels.h"
#include "platform/md5.h"
#include "platform/settings.h"
#include "ui/layer_manage.h"

namespace bxxl::userCenter {
namespace {

constexpr const char* PlatformText = "android";

template <class... Fields>
std::string signatureOf(const Fields&... fields) {
    // Puts "&" after each field, the last one too, and the key at the end: fields 7 and "ab" are
    // hashed as "7&ab&" plus the key. The order of the arguments is part of the result, and there
    // must be at least one.
    return MD5((fmt::format("{}&", fields) + ...) + settings().signingKey).hex();
}

template <class Request>
void sendAndWait(const Request& request) {
    // The overlay stays until something takes it down, as the answer to the random nickname does
    // with disMissLoading.
    send(request);
    screens().showLoading();
}

pt_UserCenter_Regedit_REQ registration(const Credentials& account, const std::string& nickname) {
    pt_UserCenter_Regedit_REQ request{
        .accountName = account.name, .text2 = nickname, .password = account.password, .channelId = getChannelId()};
    if (isChannelsOwn()) request.id = baiDuRegeditId;
    return request;
}

}  // namespace

bool isChannelsOwn() {
    return getChannelId() == ChannelId::BaiDu;
}

bool checkFilledIn(const Credentials& account) {
    if (!account.name.empty() && !account.password.empty()) return true;
    // With both empty, only the name is prompted for; the password's turn comes at the next try.
    screens().popupPrompt(account.name.empty() ? "用户名不能为空" : "密码不能为空");
    return false;
}

std::string enciphered(const std::string& password) {
    return Encode(password, settings().cipherKey);
}

void sendLogin(const Credentials& account) {
    if (!isChannelsOwn()) {
        return sendAndWait(pt_UserCenter_Login_REQ{.accountName = account.name, .password = account.password});
    }
    // checkChannelLogin only sends, so the overlay has to be shown here. Any other caller must do
    // the same if it wants one.
    checkChannelLogin(stored::accessUserId(), account.name, stored::accessToken(), enciphered(account.password));
    screens().showLoading();
}

void sendRegistration(const Credentials& account) {
    // "0" fills the nickname's place, as this path has none to give, and it goes into the
    // signature like the other fields.
    pt_UserCenter_Regedit_REQ request = registration(account, "0");
    request.machineId = getmachineId();
    request.platformText = PlatformText;
    // Signed only now: the machine id and the platform text are part of the hashed text, so
    // setting either later would leave the signature not matching the request.
    request.signature = signatureOf(request.accountName, request.text2, request.password, request.channelId,
                                    request.machineId, request.platformText);
    sendAndWait(request);
}

void sendBareRegistration(const Credentials& account, const std::string& nickname) {
    sendAndWait(registration(account, nickname));
}

void sendQuickRegistration() {
    pt_UserCenter_FastRegedit_REQ request{
        .channelId = getChannelId(), .machineId = getmachineId(), .platformText = PlatformText};
    request.signature = signatureOf(request.channelId, request.machineId, request.platformText);
    sendAndWait(request);
}

void sendNickname(const Credentials& account, const std::string& nickname) {
    // Only the channel with its own user centre gets the password enciphered here; the others get
    // it as typed.
    const std::string password = isChannelsOwn() ? enciphered(account.password) : account.password;
    sendAndWait(pt_UserCenter_ModifyNick_REQ{.text1 = account.name, .text2 = password, .text3 = nickname});
}

void sendRandomNickname() {
    sendAndWait(pt_UserCenter_RandNick_REQ{});
}

void checkChannelLogin(std::string userId, std::string name, std::string token, std::string encipheredPassword) {
    send(pt_CheckLoginBaiDu_REQ{
        .userId = std::move(userId),
        .accountName = std::move(name),
        .accessToken = std::move(token),
        .platformId = getPlatId(),
        .channelId = getChannelId(),
        .versionCode = getVersionCode(),
        .password = std::move(encipheredPassword),
    });
}

}  // namespace bxxl::userCenter
