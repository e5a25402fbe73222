#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world/unions.h"

namespace bxxl::practice {
namespace {

void sendUnion(Client& client, const pt_Group_Get_REQ& request) {
    Server& server = client.server();
    if (!world::unions(server).contains(request.unionId)) return client.refuse("公会不存在");

    const Role* role = server.findRole(request.roleId);
    const bool isMember = role && role->attack.unionId == request.unionId;
    Body body(world::unionDetail(server, request.unionId), isMember);
    if (isMember) body.add(world::memberRecord(*role), 0, 0);
    client.ok(body);
}

}  // namespace

void addUnionHub(Server& server) {
    server.on<pt_Group_Get_REQ>(sendUnion);
}

}  // namespace bxxl::practice
