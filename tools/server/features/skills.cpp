#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {

void addSkills(Server& server) {
    server.on<pt_ROLE_SkillGetList_REQ>([](Client& client, const auto&) { client.ok(client.role().skills); });
}

}  // namespace bxxl::practice
