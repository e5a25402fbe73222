/*
 * Lets a role buy and sell units of businesses, and lets a client collect the fee from a role's
 * business. Each holding is a record in the owner's businesses map, keyed by business id: trade
 * creates it and keeps its unit count and prices, and collect reads that count to work out the
 * fee. The record behind pointsBag gathers the score that collecting brings in.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

constexpr int32_t Catch = 1;

GetTotalChargeData_NET& pointsBag(Role& role) {
    return role.state<GetTotalChargeData_NET>();
}

void trade(Client& client, int32_t businessId, int32_t units) {
    Role& role = client.role();
    const BusinessData_NET* row = world::findRow(world::businesses(), &BusinessData_NET::businessId, businessId);
    if (!row || role.data.level < row->value6) return client.refuse("等级不足");
    const RoleBusinessData_NET first{.value1 = role.id(),
                                     .businessId = businessId,
                                     .kind = row->value3,
                                     .amount8 = row->amount7,
                                     .value10 = static_cast<int32_t>(row->amount10 * 60)};
    // try_emplace stores the starting record only when the role has none for this business, so a
    // later trade goes on from the units and prices already there.
    RoleBusinessData_NET& owned = role.businesses.try_emplace(businessId, first).first->second;
    // value4 is the number of units held. Selling with none gives 0 - 1 < 0 and is refused.
    if (owned.value4 + units < 0) return client.refuse("你还没有这份生意");
    if (units > 0 && !role.spendSilver(owned.amount8)) return client.refuse("银两不足");
    // Buying and selling both use the prices left by the trade before; the new ones are set only
    // after the count has changed.
    if (units < 0) role.giveSilver(owned.amount9);
    owned.value4 += units;
    // Each unit held raises the price by a tenth of the base price, rounded down. With a base of
    // 1000 and 2 units the next one costs 1000 + 100 * 2 = 1200, and selling one brings 600.
    owned.amount8 = row->amount7 + row->amount7 / 10 * owned.value4;
    owned.amount9 = owned.amount8 / 2;
    // units is negative in a sale, so this takes back what the purchase added.
    role.attack.amount2 += units * row->amount8;
    client.ok(role.data, role.attack, owned);
}

// There is no clock here, so a fee is always worth at least one period.
void collect(Client& client, const pt_ROLE_GainBusiness_REQ& request) {
    Role* owner = client.server().findRole(request.ownerId);
    if (!owner || !owner->businesses.contains(request.businessId)) return client.refuse("没有可以收取的保护费");
    RoleBusinessData_NET& fee = owner->businesses[request.businessId];
    const BusinessData_NET& row = *world::findRow(world::businesses(), &BusinessData_NET::businessId, fee.businessId);
    Role& role = client.role();
    // The silver goes to the client who asks, whoever the owner is. With nothing in amount6, 3
    // units at 40 each pay 120; a larger amount6 is paid instead.
    role.giveSilver(std::max(fee.amount6, fee.value4 * row.amount9));
    role.giveScore(fee.value7);
    pointsBag(role).value15 += fee.value7;
    // What was waiting is cleared only after it has been paid out above, and value10 starts again
    // from the same figure as in a new holding.
    fee.amount6 = fee.value7 = fee.value5 = 0;
    fee.value10 = static_cast<int32_t>(row.amount10 * 60);
    client.ok(role.data, fee, pointsBag(role));
}

}  // namespace

void addBusiness(Server& server) {
    server.on<pt_ROLE_GetBusiness_REQ>([](Client& client, const auto&) { client.ok(client.role().businesses); });
    server.on<pt_ROLE_BuyBusiness_REQ>(
        [](Client& client, const auto& request) { trade(client, request.businessId, 1); });
    server.on<pt_ROLE_SellBusiness_REQ>(
        [](Client& client, const auto& request) { trade(client, request.businessId, -1); });
    server.on<pt_ROLE_GainBusiness_REQ>(collect);
    server.on<pt_ROLE_AddStealScoreLimit_REQ>([](Client& client, const auto&) {
        if (!client.role().spendGold(100)) return client.refuse("元宝不足");
        pointsBag(client.role()).value14 += 100;
        client.ok(client.role().data, pointsBag(client.role()));
    });
    server.on<pt_ROLE_CatchChief_REQ>([](Client& client, const pt_ROLE_CatchChief_REQ& request) {
        if (request.decision == Catch) client.role().giveSilver(500);
        client.ok(client.role().data, pointsBag(client.role()),
                  request.decision == Catch ? "小贼被抓，追回500银两" : "你放了他一马");
    });
}

}  // namespace bxxl::practice
