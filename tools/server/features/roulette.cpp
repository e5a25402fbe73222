/*
 * Runs the prize wheel, whose position is kept in the role's RoleRoulette_NET state. The plain
 * spin and the one paid with score share spin and so move through the same sequence; the tenfold
 * spin pays out a fixed set and leaves the position alone.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

constexpr int32_t AnItem = 1;

// The prizes come in turn.
void spin(Client& client) {
    Role& role = client.role();
    auto& state = role.state<RoleRoulette_NET>();
    // The last prize's value1 serves as the index of the next, and the remainder wraps it: with
    // eight prizes, 8 leads back to index 0. This takes turns as long as value1 is the prize's
    // place counted from 1.
    const Roulette_NET& prize = world::roulettePrizes()[state.value3 % world::roulettePrizes().size()];
    state.value3 = prize.value1;
    const Body goods =
        prize.kind == AnItem ? Body(role.giveItem(std::stoi(prize.text3))) : Body(role.giveWeapon(prize.text3));
    client.ok(prize.kind, goods, role.data, state);
}

void spinTenTimes(Client& client, const pt_ROLE_RouletteScore2_REQ&) {
    Role& role = client.role();
    if (!role.spendScore(world::config().value11)) return client.refuse("积分不足");
    // Three spears and seven potions make up the ten prizes.
    const std::vector weapons{role.giveWeapon(world::Weapon::Spear, 3)};
    const std::vector items{role.giveItem(world::Item::Potion, 7)};
    client.ok(role.state<RoleRoulette_NET>(), role.data, role.attack, weapons, 0, items, 0, 0);
}

}  // namespace

void addRoulette(Server& server) {
    server.on<pt_DATA_GetRoulette_REQ>([](Client& client, const auto&) {
        client.ok(0, world::roulettePrizes(), client.role().state<RoleRoulette_NET>(), 0);
    });
    server.on<pt_ROLE_Roulette_REQ>([](Client& client, const auto&) {
        ++client.role().state<RoleRoulette_NET>().value4;
        spin(client);
    });
    server.on<pt_ROLE_RouletteScore_REQ>([](Client& client, const auto&) {
        client.role().spendScore(world::config().value10) ? spin(client) : client.refuse("积分不足");
    });
    server.on<pt_ROLE_RouletteScore2_REQ>(spinTenTimes);
}

}  // namespace bxxl::practice
