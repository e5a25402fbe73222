#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

RoleGodData_NET& worshipsOf(Role& role) {
    auto& worships = role.state<RoleGodData_NET>();
    worships.value1 = role.id();
    return worships;
}

}  // namespace

void addHelper(Server& server) {
    server.on<pt_ROLE_GetGods_REQ>([](Client& client, const auto&) { client.ok(worshipsOf(client.role())); });
}

}  // namespace bxxl::practice
