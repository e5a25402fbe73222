/*
 * Answers a request for a god's blessing: the god must exist and its count in the role's state
 * must be below value8 before silver is paid.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {

void addWorship(Server& server) {
    server.on<pt_ROLE_GainGods_REQ>([](Client& client, const pt_ROLE_GainGods_REQ& request) {
        const GodData_NET* god = world::findRow(world::gods(), &GodData_NET::godId, request.kind);
        if (!god) return client.refuse("没有这位神仙");
        auto& counters = client.role().state<RoleGodData_NET>();
        // Kind 1 counts in value2 and kind 3 in value4.
        int32_t& used = *std::array{&counters.value2, &counters.value3, &counters.value4}[request.kind - 1];
        if (used >= god->value8) return client.refuse("今日次数已用完");
        ++used;
        client.role().giveSilver(10'000 * request.kind);
        client.ok(client.role().data, counters, "财神显灵，赐下银两");
    });
}

}  // namespace bxxl::practice
