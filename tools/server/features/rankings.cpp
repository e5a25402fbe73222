/*
 * Ranks the named roles by one number each and answers with their ids, best first. The plain
 * rankings differ only in the Measure given to rank, and the order is worked out anew for each
 * request, so it follows the roles' current values. The heart ranking takes the order by gold and
 * adds names and amounts; the detail request looks up a single role.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

using Measure = int32_t (*)(const Role&);

int32_t goldOf(const Role& role) {
    return role.data.gold;
}

// Everyone who has chosen a name, the best first.
std::vector<int32_t> rankedBy(Server& server, Measure measure) {
    std::vector<int32_t> ids;
    for (const auto& [id, role] : server.roles()) {
        if (!role.data.nickname.empty()) ids.push_back(id);
    }
    // The sort is stable, so roles with equal values keep the order in which the server lists
    // them.
    std::ranges::stable_sort(ids, std::greater{}, [&](int32_t id) { return measure(*server.findRole(id)); });
    return ids;
}

template <class Request>
void rank(Server& server, Measure measure) {
    server.on<Request>([measure](Client& client, const Request&) { client.ok(rankedBy(client.server(), measure)); });
}

void sendHero(Client& client, const pt_TOP_HERODETAIL_REQ& request) {
    const Role* hero = client.server().findRole(request.targetRoleId);
    if (!hero) return client.refuse("查无此人");
    client.ok(world::achieveDetail(*hero));
}

void sendHeartRanking(Client& client, const pt_ROLE_GetCLoveTop_REQ&) {
    std::vector<GetTotalChargeData_NET> rows;
    for (const int32_t id : rankedBy(client.server(), goldOf)) {
        const Role& role = *client.server().findRole(id);
        rows.push_back({.value1 = id, .text3 = role.data.nickname, .value7 = goldOf(role)});
    }
    client.ok(rows);
}

}  // namespace

void addRankings(Server& server) {
    // Measure is a plain function pointer, so these lambdas must not capture anything.
    rank<pt_TOP_ATK_REQ>(server, [](const Role& role) { return role.attack.attack; });
    rank<pt_TOP_DEF_REQ>(server, [](const Role& role) { return role.attack.defence; });
    rank<pt_TOP_LEV_REQ>(server, [](const Role& role) { return role.data.level; });
    rank<pt_TOP_HERO_REQ>(server, [](const Role& role) { return role.attack.value11; });
    rank<pt_TOP_PAY_REQ>(server, goldOf);
    server.on<pt_TOP_HERODETAIL_REQ>(sendHero);
    server.on<pt_ROLE_GetCLoveTop_REQ>(sendHeartRanking);
}

}  // namespace bxxl::practice
