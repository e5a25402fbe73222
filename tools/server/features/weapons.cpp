#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {

void addWeapons(Server& server) {
    server.on<pt_ROLE_GetWeapon_REQ>([](Client& client, const auto&) { client.ok(client.role().weapons); });
}

}  // namespace bxxl::practice
