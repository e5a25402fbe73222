#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {

void addInfo(Server& server) {
    server.on<pt_ROLE_GetRoleTitle_REQ>([](Client& client, const auto&) { client.ok(client.role().title); });
}

}  // namespace bxxl::practice
