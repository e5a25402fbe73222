/*
 * Moves weapons from the sender's role to a friend's; the friend is looked up before anything is
 * taken, so an unknown id costs the sender nothing.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

void giveWeapon(Client& client, const pt_ROLE_PRESENT_REQ& request) {
    Role& role = client.role();
    Role* receiver = client.server().findRole(request.friendId);
    if (!receiver) return client.refuse("查无此人");
    if (!role.takeWeapon(request.weaponCode, request.count)) return client.refuse("武器数量不足");
    receiver->giveWeapon(request.weaponCode, request.count);
    // The weapon entry shows what the sender has left.
    client.ok(role.data, role.attack, role.weapon(request.weaponCode), std::vector<RoleWeaponData_NET>{});
}

}  // namespace

void addGifts(Server& server) {
    server.on<pt_ROLE_PRESENT_REQ>(giveWeapon);
}

}  // namespace bxxl::practice
