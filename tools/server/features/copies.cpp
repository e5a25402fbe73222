/*
 * Runs two kinds of fight against guards made up for the purpose: copies, which use up a limited
 * number of attempts, and gates, which must be beaten in order and then pay tax. Copy and Gates
 * keep the progress in the role's state. In a copy the count of fights picks both the guard and
 * the prize. A beaten gate joins the list from beatenGates, and payTax pays out from that same
 * list.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"

namespace bxxl::practice {
namespace {

constexpr int32_t WinnersExp = 20, LosersExp = 10;
constexpr int32_t LevelsPerBeatenGate = 30;

// The order matters, because fightGuard casts the fight count modulo 3 to this type.
enum class Prize { None, Weapon, Item };

struct Copy {
    RoleEnterCopyFightData_NET attempts{.attemptsLeft = 5, .attemptsPerDay = 5, .buyPrice = 10, .buyAmount = 5};
    // Counts lost fights as well as won ones, so a defeat also brings the next guard.
    int32_t fights = 0;
};

// They come in turn, and the last is too strong.
EnemyCopyFightData_NET guardOf(Role& role) {
    constexpr std::array names{"拦路山贼", "采花大盗", "江洋飞贼", "蒙面高手"};
    const int32_t turn = role.state<Copy>().fights % std::ssize(names);
    // The factor runs through 6, 8, 10 and 12 elevenths of the role's own attack. For an attack of
    // 110 the strengths are 60, 80, 100 and 120, so the guards grow along with the role.
    const int32_t strength = role.attack.attack * (6 + 2 * turn) / 11;
    return {.name = names[turn], .attack = strength + 5, .defence = strength};
}

void fightGuard(Client& client, const pt_ROLE_FightCarbon_REQ&) {
    Role& role = client.role();
    auto& copy = role.state<Copy>();
    if (copy.attempts.attemptsLeft <= 0) return client.refuse("行动点不足");
    const EnemyCopyFightData_NET guard = guardOf(role);
    FightResultData_NET result = world::fightResult(role, world::guard(0, guard.name, guard.attack, guard.defence));
    // The experience must be in the result before settleFight is given it.
    result.value9 = result.value5 ? WinnersExp : LosersExp;
    world::settleFight(role, result);
    --copy.attempts.attemptsLeft;

    // Uses the count from before this fight: wins at counts 0, 1 and 2 give nothing, a spear and
    // an item, and then it starts over. Guards repeat every four fights, so guard and prize do not
    // stay paired.
    const Prize prize = result.value5 ? static_cast<Prize>(copy.fights % 3) : Prize::None;
    ++copy.fights;
    // The count has gone up by now, so guardOf gives the guard of the next fight and not the one
    // just met.
    Body answer(role.data, result, copy.attempts, guardOf(role), result.value9, prize);
    if (prize == Prize::Weapon) answer.add(role.giveWeapon(world::Weapon::Spear));
    if (prize == Prize::Item) answer.add(role.giveItem(world::Item::Iron));
    // The answer varies in length: the prize record comes first if there is one, then this flag,
    // and the weapon list with the attack data follows only when the flag is true.
    answer.add(0, prize == Prize::Weapon);
    if (prize == Prize::Weapon) answer.add(std::vector{role.weapon(world::Weapon::Spear)}, role.attack);
    client.ok(answer);
}

void buyAttempts(Client& client, const pt_ROLE_CarbonBuy_REQ&) {
    auto& attempts = client.role().state<Copy>().attempts;
    if (!client.role().spendGold(attempts.buyPrice)) return client.refuse("元宝不足");
    // The bought attempts are added without a cap, so a role with all 5 left goes to 10.
    attempts.attemptsLeft += attempts.buyAmount;
    client.ok(client.role().data, attempts);
}

// The gates that a role has beaten, in order.
struct Gates {
    // Empty optional means not worked out yet, which differs from a list with no gates. Without
    // that difference, a role that has beaten none would have its list rebuilt from its level on
    // each call.
    std::optional<std::vector<RecruitRoleData>> beaten;
};

// A beaten gate starts with its tax unpaid: the last field, value5, is what payTax clears. The
// keeper's gate id goes to value2 and its map level to value3.
RecruitRoleData gateRecord(const Role& role, const RecruitBaseNPCData& keeper, bool beaten) {
    return {role.id(), keeper.value1, keeper.value2, beaten, beaten};
}

std::vector<RecruitRoleData>& beatenGates(Role& role) {
    auto& beaten = role.state<Gates>().beaten;
    if (!beaten) {
        beaten.emplace();
        for (const auto& keeper : world::gateKeepers()) {
            // On first use a role is credited with one gate for every 30 levels. At level 65 gates
            // 1 and 2 count as beaten (30 and 60), but gate 3 needs 90.
            if (keeper.value1 * LevelsPerBeatenGate <= role.data.level)
                beaten->push_back(gateRecord(role, keeper, true));
        }
    }
    return *beaten;
}

void fightKeeper(Client& client, const pt_ROLE_FightCarbonGate_REQ& request) {
    Role& role = client.role();
    auto& beaten = beatenGates(role);
    const auto* keeper = world::findRow(world::gateKeepers(), &RecruitBaseNPCData::value1, request.gateId);
    // Gate ids must run from 1 without gaps for this to work. With 2 gates beaten only gate 3 can
    // be fought, so a beaten gate cannot be fought again.
    if (!keeper || request.gateId != std::ssize(beaten) + 1) return client.refuse("请先击败前面的守关人");

    const auto result =
        world::fightResult(role, world::guard(keeper->value1, keeper->text5, keeper->value7, keeper->value8));
    const RecruitRoleData gate = gateRecord(role, *keeper, result.value5);
    // A defeat ends here, before settleFight, so it changes nothing on the role and the gate stays
    // open. The answer is also shorter than after a win.
    if (!result.value5) return client.ok(result, gate);
    beaten.push_back(gate);
    const bool levelledUp = world::settleFight(role, result);
    client.ok(result, gate, role.data, levelledUp, true, role.giveItem(world::Item::Potion));
}

// Pays the tax of the gates whose field has the value, and returns them.
std::vector<RecruitRoleData> payTax(Role& role, int32_t RecruitRoleData::*field, int32_t value) {
    std::vector<RecruitRoleData> paid;
    for (RecruitRoleData& gate : beatenGates(role)) {
        // The field is tested first, so gates that were not asked for keep their tax. For the
        // others, exchange marks the stored gate as paid and returns the old value, so a second
        // request pays nothing.
        if (gate.*field != value || std::exchange(gate.value5, 0) == 0) continue;
        role.giveSilver(world::findRow(world::gateKeepers(), &RecruitBaseNPCData::value1, gate.value2)->amount6);
        // Copied after the mark was cleared, so the client sees the gate as already paid.
        paid.push_back(gate);
    }
    return paid;
}

void collectGate(Client& client, const pt_ROLE_GainCarbonGate_REQ& request) {
    const auto paid = payTax(client.role(), &RecruitRoleData::value2, request.gateId);
    // The list is empty when the tax was taken before and also when the gate has not been beaten.
    if (paid.empty()) return client.refuse("今日税收已领取");
    client.ok(client.role().data, paid.front());
}

void collectMap(Client& client, const pt_ROLE_GainCarbonGateByMlv_REQ& request) {
    // Several gates can share a map level, so the whole list is sent here and not just the first
    // entry.
    const auto paid = payTax(client.role(), &RecruitRoleData::value3, request.mapLevel);
    if (paid.empty()) return client.refuse("今日税收已领取");
    client.ok(client.role().data, paid);
}

}  // namespace

void addCopies(Server& server) {
    server.on<pt_ROLE_EnterCarbon_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().state<Copy>().attempts, guardOf(client.role())); });
    server.on<pt_ROLE_FightCarbon_REQ>(fightGuard);
    server.on<pt_ROLE_CarbonBuy_REQ>(buyAttempts);

    server.on<pt_ROLE_GetCarbonGate_REQ>([](Client& client, const auto&) { client.ok(beatenGates(client.role())); });
    server.on<pt_ROLE_FightCarbonGate_REQ>(fightKeeper);
    server.on<pt_ROLE_GainCarbonGate_REQ>(collectGate);
    server.on<pt_ROLE_GainCarbonGateByMlv_REQ>(collectMap);
}

}  // namespace bxxl::practice
