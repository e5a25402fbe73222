/*
 * Moves a role to a map whose number lies between 1 and its mapProgress, and otherwise refuses
 * without changing currentMap.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {

void addMaps(Server& server) {
    server.on<pt_ROLE_EnterMap_REQ>([](Client& client, const auto& request) {
        RoleData_NET& role = client.role().data;
        if (request.mapId < 1 || request.mapId > role.mapProgress) return client.refuse("此地尚未开放");
        role.currentMap = request.mapId;
        client.ok();
    });
}

}  // namespace bxxl::practice
