#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {

void addBusiness(Server& server) {
    server.on<pt_ROLE_GetBusiness_REQ>([](Client& client, const auto&) { client.ok(client.role().businesses); });
}

}  // namespace bxxl::practice
