/*
 * Runs a ranking that roles climb by beating those above them. The order is one list of role ids
 * shared by the whole server, where a place is an index from zero and a rank is that index plus
 * one; the challenges left are kept with each role. Handlers find the role through ownPlace, which
 * also adds newcomers, and build their entries from the current order.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

constexpr size_t OpponentCount = 7;
// 50 hours and 30 minutes, or 181800 seconds; the same value goes out on each request.
constexpr int32_t SecondsToRewards = 50 * 3600 + 30 * 60;
constexpr int32_t Price = 20, ChallengesBought = 5;
constexpr int32_t WinnersPoints = 50;
constexpr int32_t NoDrop = 0, ItemDrop = 2;

struct Ladder {
    std::vector<int32_t> ids = world::otherPlayerIds();  // the best first
};

struct Climber {
    int32_t challengesLeft = 5;
};

std::vector<int32_t>& ladderIds(Client& client) {
    return client.server().state<Ladder>().ids;
}

// A role that is new to the ladder joins it behind those of a higher level.
size_t ownPlace(Client& client) {
    std::vector<int32_t>& ids = ladderIds(client);
    const Role& role = client.role();
    auto place = std::ranges::find(ids, role.id());
    if (place == ids.end()) {
        // Each id in the list must belong to a role on the server, since the lookup is used
        // without a check. When nobody is weaker, the search gives the end and the role joins
        // last.
        const auto isWeaker = [&](int32_t id) { return client.server().findRole(id)->data.level < role.data.level; };
        place = ids.insert(std::ranges::find_if(ids, isWeaker), role.id());
    }
    return place - ids.begin();
}

LocalRingListData entryAt(Client& client, size_t place) {
    const Role& role = *client.server().findRole(ladderIds(client)[place]);
    return {.rank = static_cast<int32_t>(place + 1),
            .roleId = role.id(),
            .name = role.data.nickname,
            .text4 = role.data.headKey,
            .value6 = role.attack.attack,
            .value7 = role.attack.defence};
}

// The role's own entry, then those ahead of it, filled up from behind near the top.
Body entries(Client& client) {
    const size_t own = ownPlace(client);
    std::vector<LocalRingListData> others;
    // Starts seven places ahead, or at the top if there are fewer. At place 10 this lists 3 to 9;
    // at place 2 it lists 0, 1 and 3 to 7. The ladder must hold at least eight ids, as the loop
    // ends only with seven others.
    for (size_t place = own - std::min(own, OpponentCount); others.size() < OpponentCount; ++place) {
        if (place != own) others.push_back(entryAt(client, place));
    }
    return Body(entryAt(client, own), others);
}

LocalRingRoleGrabVOData countersOf(Role& role) {
    return {.value2 = role.state<Climber>().challengesLeft, .value4 = Price, .value5 = ChallengesBought};
}

void enter(Client& client, const pt_ROLE_EnterGrabMatch_REQ&) {
    client.ok(entries(client), SecondsToRewards, countersOf(client.role()));
}

void fight(Client& client, const pt_ROLE_FightGrabMatch_REQ& request) {
    Role& role = client.role();
    // This may add the role to the list, so it comes before the rank is checked against the list's
    // size.
    const size_t own = ownPlace(client);
    std::vector<int32_t>& ids = ladderIds(client);
    if (request.rank < 1 || request.rank > std::ssize(ids)) return client.refuse("没有这个名次");
    if (role.state<Climber>().challengesLeft <= 0) return client.refuse("今日挑战次数已用完");
    // Qi is spent last of the checks, so a wrong rank or a lack of challenges costs none.
    if (!role.spendQi(1)) return client.refuse("气不足");
    --role.state<Climber>().challengesLeft;

    const size_t place = request.rank - 1;
    const FightResultData_NET result = world::fightResult(role, *client.server().findRole(ids[place]));
    world::settleFight(role, result);
    Body drop(NoDrop);
    if (result.value5) {
        // Only a win over a better place changes the order. The entries in the reply are built
        // after the swap and show the new place.
        if (place < own) std::swap(ids[place], ids[own]);
        role.giveScore(WinnersPoints);
        drop = Body(ItemDrop, role.giveItem(world::Item::Rose));
    }
    const bool weaponsChanged = false;
    client.ok(role.data, result, entries(client), countersOf(role), drop, weaponsChanged);
}

void sellChallenges(Client& client, const pt_ROLE_BuyGrabMatch_REQ&) {
    Role& role = client.role();
    if (!role.spendGold(Price)) return client.refuse("元宝不足");
    role.state<Climber>().challengesLeft += ChallengesBought;
    client.ok(role.data, countersOf(role));
}

}  // namespace

void addLadder(Server& server) {
    server.on<pt_ROLE_EnterGrabMatch_REQ>(enter);
    server.on<pt_ROLE_FightGrabMatch_REQ>(fight);
    server.on<pt_ROLE_BuyGrabMatch_REQ>(sellChallenges);
    server.on<pt_ROLE_GetRoleGrabMatch_REQ>(
        [](Client& client, const auto&) { client.ok(entryAt(client, ownPlace(client))); });
}

}  // namespace bxxl::practice
