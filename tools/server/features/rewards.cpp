#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

constexpr int32_t Waiting = 1;

// The guide begins with collecting this one, and later forges with it.
struct Rewards {
    std::map<int32_t, RoleHors_NET> byId{
        {1, {.entryId = 1, .value3 = 5, .text4 = "it801", .text5 = "初入江湖的见面礼", .value6 = Waiting}},
    };
};

}  // namespace

void addRewards(Server& server) {
    server.on<pt_ROLE_GetHorsList_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().state<Rewards>().byId); });
}

}  // namespace bxxl::practice
