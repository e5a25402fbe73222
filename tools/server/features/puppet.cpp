/*
 * Lets a role train on wooden men, paying energy and qi for experience, and counts the sessions
 * per slot in the role's state.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

using Proficiencies = std::map<int32_t, RolePuppetData_NET>;

void train(Client& client, const pt_ROLE_StudyChump_REQ& request) {
    Role& role = client.role();
    const PuppetData_NET* slot = world::findRow(world::woodenMen(), &PuppetData_NET::slotId, request.slotId);
    // Qi is only compared here, because spendEnergy already takes its share. Testing qi afterwards
    // would cost energy on a refused request.
    if (!slot || role.data.qi < slot->value3 || !role.spendEnergy(slot->value4)) return client.refuse("能量或气不足");
    role.spendQi(slot->value3);
    role.giveExp(slot->value5);
    RolePuppetData_NET& trained = role.state<Proficiencies>()[slot->slotId];
    // The old count is read before the record is overwritten; a new slot starts at 0 and becomes
    // 1.
    trained = {role.id(), slot->slotId, trained.proficiency + 1};
    client.ok(role.data, trained);
}

}  // namespace

void addPuppet(Server& server) {
    server.on<pt_ROLE_GetChump_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().state<Proficiencies>()); });
    server.on<pt_ROLE_StudyChump_REQ>(train);
}

}  // namespace bxxl::practice
