/*
 * Answers the payment requests without any outside payment service: an order gets a fixed id, and
 * a card turns straight into gold. The running totals live in the role's state and are topped up
 * by totalsOf whenever they are sent.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

constexpr int32_t OrderId = 70001;
constexpr int32_t SmallestPointsBag = 100;

GetTotalChargeData_NET& totalsOf(Role& role) {
    auto& totals = role.state<GetTotalChargeData_NET>();
    totals.value1 = role.id();
    // Raises a lower value to 100 and keeps a higher one.
    totals.value14 = std::max(totals.value14, SmallestPointsBag);
    totals.text3 = role.data.nickname;
    return totals;
}

// Every card is good, and worth ten gold a yuan.
template <class Request>
void redeemCard(Client& client, const Request& request) {
    client.ok("订单已提交");
    // Text that isn't a number counts as 0 and amounts stop at 500, so "50" gives 500 gold and
    // "9999" gives 5000. The push follows so that it carries the new gold.
    client.role().giveGold(10 * std::clamp(std::atoi(request.amount.c_str()), 0, 500));
    client.push(pt_Push_YeePayResult_RESP::id, true, client.role().data, false);
}

}  // namespace

void addPayment(Server& server) {
    server.on<pt_ROLE_GetTotalCharge_REQ>([](Client& client, const auto&) { client.ok(totalsOf(client.role()), 0); });
    server.answer<pt_AI_GetOrderID_REQ>(OrderId);
    server.on<pt_ROLE_GetChargeHor_REQ>([](Client& client, const auto&) {
        client.ok(totalsOf(client.role()), client.role().giveItem(world::Item::Rose));
    });
    server.on<pt_PAY_YeePay_REQ>(redeemCard<pt_PAY_YeePay_REQ>);
    server.on<pt_PAY_YeePayBaiDu_REQ>(redeemCard<pt_PAY_YeePayBaiDu_REQ>);
    server.on<pt_DianJin_Pay_REQ>(
        [](Client& client, const pt_DianJin_Pay_REQ& request) { client.ok(request.orderId); });
    server.on<pt_Pay_ShareSiKai_REQ>([](Client& client, const auto&) { client.ok(client.role().data); });
}

}  // namespace bxxl::practice
