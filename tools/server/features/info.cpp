/*
 * Handles changes to a role's own data: its title, its attribute points and its nickname. A
 * handler checks the request, changes the data in place and sends it back, or refuses with a
 * message. Both ways of spending points go through spendOn, so costs and gains are set in one
 * place.
 */
#include <array>

#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

enum PointRow : int32_t { Blood = 1, Energy, Qi, FightingPower, Wallet };

constexpr bool NoWeaponChanges = false;

// One worn text for each kind: the veteran's, whatever the role's own level.
constexpr std::array Titles{"英雄", "入仙", "百胜", "情侠", "商人", "大侠", "守者", "赏者", "弟子"};

void wearTitle(Client& client, const pt_ROLE_SetTitle_REQ& request) {
    // Ids count from zero, so 0 to 8 are valid for the nine texts.
    if (request.titleId < 0 || request.titleId >= std::ssize(Titles)) return client.refuse("没有这个称号");
    client.role().data.titleText = Titles[request.titleId];
    client.ok(client.role().data);
}

// Buys one step of one row. It returns false with nothing changed when the points are short or the
// row is unknown, because the cost is subtracted only after the switch.
bool spendOn(RoleData_NET& data, int32_t row) {
    const int32_t cost = row == FightingPower ? 3 : 1;
    if (data.freePoints < cost) return false;
    const auto raise = [](int32_t& points, auto& value, int32_t amount) {
        ++points;
        value += amount;
    };
    switch (row) {
        case Blood: raise(data.pointValue1, data.bloodMax, 10); break;
        case Energy: raise(data.pointValue2, data.energyMax, 20); break;
        case Qi: raise(data.pointValue3, data.qiMax, 1); break;
        case FightingPower: raise(data.pointValue4, data.fightPower, 1); break;
        case Wallet: raise(data.pointValue5, data.amount25, 5000); break;
        default: return false;
    }
    data.freePoints -= cost;
    return true;
}

void usePoint(Client& client, const pt_ROLE_UsePoints_REQ& request) {
    if (!spendOn(client.role().data, request.row)) return client.refuse("升级点数不足");
    client.ok(client.role().data, NoWeaponChanges);
}

void useAllPoints(Client& client, const pt_ROLE_UsePointsFast_REQ&) {
    RoleData_NET& data = client.role().data;
    if (data.freePoints <= 0) return client.refuse("升级点数不足");
    // Fighting power comes first at 3 points a step and energy takes the rest at 1, so the loop
    // reaches zero. Seven points give two steps of fighting power and one of energy.
    while (data.freePoints > 0) {
        if (!spendOn(data, FightingPower)) spendOn(data, Energy);
    }
    client.ok(data, NoWeaponChanges);
}

void renameRole(Client& client, const pt_ROLE_UseItemRename_REQ& request) {
    // Names are compared before the card is taken, so a clash does not use it up.
    for (const auto& [id, other] : client.server().roles()) {
        if (other.data.nickname == request.nickname) return client.refuse("这个昵称已经有人用了");
    }
    Role& role = client.role();
    if (!role.takeItem(world::Item::RenameCard)) return client.refuse("你没有改名卡");
    role.data.nickname = request.nickname;
    client.ok(role.data, role.item(world::Item::RenameCard));
}

}  // namespace

void addInfo(Server& server) {
    server.on<pt_ROLE_GetRoleTitle_REQ>([](Client& client, const auto&) { client.ok(client.role().title); });
    server.on<pt_ROLE_SetTitle_REQ>(wearTitle);
    server.on<pt_ROLE_UsePoints_REQ>(usePoint);
    server.on<pt_ROLE_UsePointsFast_REQ>(useAllPoints);
    server.on<pt_ROLE_UseItemRename_REQ>(renameRole);
}

}  // namespace bxxl::practice
