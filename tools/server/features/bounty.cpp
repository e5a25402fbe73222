/*
 * Runs one board of bounties for the whole server: a player can list it, pay silver and energy to
 * post a role on it, or fight a posted role for the reward. The Board is server state, so a
 * posting or a claim by one client changes what the others list next. Entries are found by their
 * id and not by position, since new ones go in at the front.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"

namespace bxxl::practice {
namespace {

constexpr int32_t PostingEnergy = 300;

struct Board {
    std::vector<Criminal_NET> wanted{
        {1, 2012, "醉三更", 260000}, {2, 2001, "独孤寒", 990000}, {3, 2017, "江小鱼", 88000},
        {4, 2020, "韩十三", 50000},  {5, 2022, "唐糖", 27000},    {6, 2023, "小沙弥", 18000},
    };
    // The sample entries hold ids 1 to 6, so the first posted one gets 7.
    int32_t nextEntryId = 7;
};

void post(Client& client, const pt_ROLE_CriminalAdd_REQ& request) {
    Role& role = client.role();
    const Role* target = client.server().findRole(request.targetRoleId);
    if (!target) return client.refuse("查无此人");
    if (role.data.energy < PostingEnergy) return client.refuse("能量不足");
    // spendSilver is the last check because it takes the silver as it tests; a refusal after it
    // would cost the player money.
    if (request.bounty <= 0 || !role.spendSilver(request.bounty)) return client.refuse("银两不足");
    role.spendEnergy(PostingEnergy);

    auto& board = client.server().state<Board>();
    board.wanted.insert(board.wanted.begin(),
                        {board.nextEntryId++, target->id(), target->data.nickname, request.bounty});
    client.ok(role.data);
}

void hunt(Client& client, const pt_ROLE_CriminalKill_REQ& request) {
    auto& wanted = client.server().state<Board>().wanted;
    const auto entry = std::ranges::find(wanted, request.entryId, &Criminal_NET::entryId);
    const Role* target = entry == wanted.end() ? nullptr : client.server().findRole(entry->roleId);
    if (!target) return client.refuse("此人已被缉拿");

    FightResultData_NET result = world::fightResult(client.role(), *target);
    if (result.value5) {
        // The bounty must be copied out before erase, which invalidates entry, and before
        // settleFight, which works from this result. A lost fight leaves the entry on the board.
        result.amount6 = entry->bounty;
        wanted.erase(entry);
    }
    world::settleFight(client.role(), result);
    client.ok(client.role().data, result);
}

}  // namespace

void addBounty(Server& server) {
    server.on<pt_ROLE_CriminalGet_REQ>(
        [](Client& client, const auto&) { client.ok(client.server().state<Board>().wanted); });
    server.on<pt_ROLE_CriminalAdd_REQ>(post);
    server.on<pt_ROLE_CriminalKill_REQ>(hunt);
}

}  // namespace bxxl::practice
