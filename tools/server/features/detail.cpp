/*
 * Shows the details of a role or its partner record, and refuses when the id leads to no role.
 * Whether the two are friends is read from the asking player's own list.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world/friends.h"

namespace bxxl::practice {
namespace {

constexpr int32_t PointsBagCapacity = 500;

void sendDetail(Client& client, const pt_ROLE_GetOtherRoleDetail_REQ& request) {
    const Role* other = client.server().findRole(request.targetRoleId);
    if (!other) return client.refuse("查无此人");
    const bool isFriend = client.role().state<world::Friends>().has(other->id());
    client.ok(other->data, other->attack, other->title, other->businesses, isFriend);
}

void sendPartner(Client& client, const pt_ROLE_FereGet_REQ& request) {
    const Role* role = client.server().findRole(request.roleId);
    if (!role) return client.refuse("查无此人");
    // This is a copy, so the values filled in below go to the client without changing the stored
    // partner.
    ROLE_FereGet_Data_NET partner = role->partner;
    partner.value1 = role->id();
    partner.value6 = PointsBagCapacity;
    client.ok(partner);
}

}  // namespace

void addDetail(Server& server) {
    server.on<pt_ROLE_GetOtherRoleDetail_REQ>(sendDetail);
    server.on<pt_ROLE_FereGet_REQ>(sendPartner);
}

}  // namespace bxxl::practice
