#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

struct Missions {
    std::map<std::string, RoleMissionData_NET> mines;
    std::map<int32_t, RoleBonusMissionData_NET> bonus;
};

Missions& missionsOf(Client& client) {
    return client.role().state<Missions>();
}

}  // namespace

void addMissions(Server& server) {
    server.on<pt_ROLE_GetMission_REQ>([](Client& client, const auto&) { client.ok(missionsOf(client).mines); });
    server.on<pt_ROLE_BonusGetMission_REQ>([](Client& client, const auto&) { client.ok(missionsOf(client).bonus); });
}

}  // namespace bxxl::practice
