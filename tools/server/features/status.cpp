/*
 * Restores a role's blood, energy, qi or income by one step per request, and sends role details
 * and head pictures. The request names what to restore; the amount comes from the role itself.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

enum Recovery : int32_t { Blood = 1, Energy, Qi, Income };

void renew(Client& client, const pt_ROLE_ReNew_REQ& request) {
    Role& role = client.role();
    switch (request.kind) {
        // Whole-number division rounds down, so a maximum of 95 gives 9.
        case Blood: role.giveBlood(role.data.bloodMax / 10); break;
        case Energy: role.giveEnergy(role.data.energyMax / 10); break;
        case Qi: role.giveQi(1); break;
        case Income: role.giveSilver(role.attack.amount2); break;
        default: return client.fail("无法恢复");
    }
    client.ok(role.data);
}

}  // namespace

void addStatus(Server& server) {
    server.on<pt_ROLE_ReNew_REQ>(renew);
    server.on<pt_ROLE_GetRoleDetail_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().data, client.role().attack); });
    server.on<pt_ROLE_GetRoleHead_REQ>([](Client& client, const auto& request) {
        const Role* role = client.server().findRole(request.targetRoleId);
        // An id without a role still gets an answer, with "0" as the head key.
        client.ok(request.targetRoleId, role ? role->data.headKey : "0");
    });
}

}  // namespace bxxl::practice
