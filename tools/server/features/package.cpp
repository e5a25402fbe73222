#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {

void addPackage(Server& server) {
    server.on<pt_ROLE_GetItem_REQ>([](Client& client, const auto&) { client.ok(client.role().items); });
}

}  // namespace bxxl::practice
