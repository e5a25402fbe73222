/*
 * Sends a payment on its way, either to the channel's SDK or to the game server. payByCard checks
 * the input, then lets the channel decide the path, and its return value tells the caller whether
 * a server answer is to be expected.
 */
#include "shop/payment/pay_paths.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "platform/protected_store.h"
#include "protocol/display/shop_data.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// Both card requests name these fields alike, so one template fills either; only the code differs
// between them.
template <class Request>
Request cardRequest(const char* code, int32_t yuan, const std::string& number, const std::string& password) {
    return {.roleId = g_Player.roleId,
            .amount = std::to_string(yuan),
            .cardNumber = number,
            .cardPassword = password,
            .cardCode = code,
            .platformId = getPlatId(),
            .channelId = getChannelId()};
}

}  // namespace

std::string payerText() {
    return fmt::sprintf("%d-%d", session().serverId, g_Player.roleId);
}

void payForPack(const ShopData& pack, const std::string& payer) {
    const auto price = static_cast<float>(pack.price);
    // The same price is passed twice, with a quantity of one.
    pay(std::to_string(pack.goodsId), pack.name, price, price, 1, payer);
}

CardPayment payByCard(const CardKind& kind, int32_t yuan, const std::string& number, const std::string& password) {
    // With both fields empty, only the missing number is prompted for.
    if (number.empty() || password.empty()) {
        screens().popupPrompt(number.empty() ? "卡号不能为空" : "密码不能为空");
        return CardPayment::Incomplete;
    }
    if (getChannelId() == ChannelId::Xiaomi) {
        payxiaomi(kind.xiaomiKind, number, password, payerText(), yuan);
        return CardPayment::HandedToSdk;
    }
    if (getChannelId() == ChannelId::BaiDu) {
        auto request = cardRequest<pt_PAY_YeePayBaiDu_REQ>(kind.baiDuCode, yuan, number, password);
        // These two are not among the fields cardRequest fills, so they must be set before
        // sending.
        request.text8 = getProtectedString("accesstoken");
        request.text9 = std::to_string(session().serverId);
        send(request);
    } else {
        send(cardRequest<pt_PAY_YeePay_REQ>(kind.code, yuan, number, password));
    }
    return CardPayment::SentToServer;
}

}  // namespace bxxl
