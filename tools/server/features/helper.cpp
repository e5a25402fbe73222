/*
 * Answers requests for gift packs and worship records. Gift progress is built afresh from the
 * role's id on each request, while the worship record is kept in the role's state.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

RoleGodData_NET& worshipsOf(Role& role) {
    auto& worships = role.state<RoleGodData_NET>();
    // Written on every access, so the record names its role even when it has just been created.
    worships.value1 = role.id();
    return worships;
}

// Of the gift packs: every activity stands at its first tier.
RoleHortationVOData giftProgressOf(const Role& role) {
    return {.value1 = role.id(), .value3 = 1, .value9 = 1, .value16 = 1};
}

void collectGiftPack(Client& client, const pt_ROLE_GainHortation_REQ&) {
    Role& role = client.role();
    const std::vector<RoleWeaponData_NET> noWeapons;
    // Both weapon lists go out empty because the pack holds only potions.
    client.ok(giftProgressOf(role), role.data, role.attack, noWeapons, noWeapons,
              std::vector{role.giveItem(world::Item::Potion, 2)});
}

}  // namespace

void addHelper(Server& server) {
    server.on<pt_ROLE_GetHortation_REQ>([](Client& client, const auto&) {
        constexpr int32_t DaysPlayed = 1;
        client.ok(giftProgressOf(client.role()), DaysPlayed);
    });
    server.on<pt_ROLE_GainHortation_REQ>(collectGiftPack);
    server.on<pt_ROLE_GetGods_REQ>([](Client& client, const auto&) { client.ok(worshipsOf(client.role())); });
}

}  // namespace bxxl::practice
