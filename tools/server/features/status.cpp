#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {

void addStatus(Server& server) {
    server.on<pt_ROLE_GetRoleDetail_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().data, client.role().attack); });
    server.on<pt_ROLE_GetRoleHead_REQ>([](Client& client, const auto& request) {
        const Role* role = client.server().findRole(request.targetRoleId);
        client.ok(request.targetRoleId, role ? role->data.headKey : "0");
    });
}

}  // namespace bxxl::practice
