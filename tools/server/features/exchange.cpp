/*
 * Trades a gift code for gold, and goods for other goods by the exchange rules. Goods are named by
 * code: sc is score, a code that starts with it is an item, and the rest are weapons. An exchange
 * first tests its costs with owned, then takes and gives through change, which gathers the altered
 * records for the reply.
 */
#include <fmt/format.h>

#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

constexpr const char* RedeemCode = "BXXL";
constexpr int32_t GoldForCode = 888;
constexpr int32_t PointsRule = 1;

struct Redeemed {
    bool used = false;
};

// The records that an exchange has changed.
struct Changes {
    std::vector<RoleWeaponData_NET> spentWeapons;
    std::vector<RoleWeaponData_NET> gainedWeapons;
    std::vector<RoleItemData_NET> items;
};

void redeem(Client& client, const pt_ROLE_Exchange_REQ& request) {
    Role& role = client.role();
    if (request.code != RedeemCode) return client.refuse(fmt::format("兑换码无效，试试 {}", RedeemCode));
    // Reads the old flag and sets it in one step, so each role can redeem once. A wrong code is
    // refused before this and does not use up the chance.
    if (std::exchange(role.state<Redeemed>().used, true)) return client.refuse("这个兑换码已经用过了");
    role.giveGold(GoldForCode);
    client.ok(role.data);
}

int32_t itemIdOf(const std::string& code) {
    // The item id follows the two-letter prefix, so it12 gives 12. std::stoi throws when no digits
    // follow, but the codes come from the rules and not from the request.
    return std::stoi(code.substr(2));
}

int32_t owned(const Role& role, const std::string& code) {
    if (code == "sc") return role.data.score;
    return code.starts_with("it") ? role.item(itemIdOf(code)).count : role.weapon(code).value5;
}

// A negative amount takes goods away. The sign also decides which weapon list gets the record,
// while items share one list either way.
void change(Role& role, const std::string& code, int32_t amount, Changes& changes) {
    if (code == "sc") {
        role.giveScore(amount);
    } else if (code.starts_with("it")) {
        changes.items.push_back(role.giveItem(itemIdOf(code), amount));
    } else {
        (amount < 0 ? changes.spentWeapons : changes.gainedWeapons).push_back(role.giveWeapon(code, amount));
    }
}

void exchange(Client& client, const pt_ROLE_WEAPON_EXCHANGE_REQ& request) {
    const auto* rule = world::findRow(world::exchangeRules(), &ExchangeRules_NET::ruleId, request.ruleId);
    if (!rule) return client.refuse("没有这项兑换");
    const bool forPoints = rule->kind == PointsRule;
    // In a points rule the two sides are swapped: the player pays what the rule lists as given and
    // receives what it lists as needed.
    const auto& costs = forPoints ? rule->given : rule->needed;
    const auto& goods = forPoints ? rule->needed : rule->given;

    Role& role = client.role();
    // Every cost is tested before the first one is taken, so a refused exchange leaves the role as
    // it was.
    for (const auto& [code, count] : costs) {
        if (owned(role, code) < count) return client.refuse(forPoints ? "积分不足" : "材料不足");
    }
    Changes changes;
    for (const auto& [code, count] : costs) change(role, code, -count, changes);
    for (const auto& [code, count] : goods) change(role, code, count, changes);
    client.ok(role.data, role.attack, changes.spentWeapons, changes.gainedWeapons, std::vector<RoleWeaponData_NET>{},
              changes.items, 0, 0, 0);
}

}  // namespace

void addExchange(Server& server) {
    server.on<pt_ROLE_Exchange_REQ>(redeem);
    server.on<pt_ROLE_WEAPON_EXCHANGE_REQ>(exchange);
}

}  // namespace bxxl::practice
