#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

constexpr int32_t OrderId = 70001;

GetTotalChargeData_NET& totalsOf(Role& role) {
    auto& totals = role.state<GetTotalChargeData_NET>();
    totals.value1 = role.id();
    totals.text3 = role.data.nickname;
    return totals;
}

}  // namespace

void addPayment(Server& server) {
    server.on<pt_ROLE_GetTotalCharge_REQ>([](Client& client, const auto&) { client.ok(totalsOf(client.role()), 0); });
    server.answer<pt_AI_GetOrderID_REQ>(OrderId);
}

}  // namespace bxxl::practice
