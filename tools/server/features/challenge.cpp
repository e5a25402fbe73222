/*
 * Proposes opponents to a role, describes them and fights them. The list goes out as bare ids, and
 * the other requests each name a role id that is looked up afresh. The fight itself is worked out
 * by world::fightResult and applied by world::settleFight; the handler here adds the conditions
 * before it and the drop after it.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

constexpr size_t OpponentCount = 12;
constexpr int32_t LeastBlood = 20;
// Below this level a role is taken to be in the guide, which expects the sparring partner first and no loot.
constexpr int32_t SeasonedLevel = 7;
constexpr int32_t NoDrop = 0, ItemDrop = 2;

struct Proposals {
    // Counts the lists sent to this client, which shifts the order of the next one.
    size_t made = 0;
};

// Those nearest in level, in another order each time.
void proposeOpponents(Client& client, const pt_ROLE_FightGetList_REQ&) {
    Role& role = client.role();
    const bool seasoned = role.data.level >= SeasonedLevel;
    // Measuring from level 0 puts the lowest levels first for a role still in the guide. The sort
    // is stable, so roles equally near keep the order of otherPlayerIds.
    const int32_t level = seasoned ? role.data.level : 0;
    std::vector<int32_t> ids = world::otherPlayerIds();
    std::ranges::stable_sort(ids, {},
                             [&](int32_t id) { return std::abs(client.server().findRole(id)->data.level - level); });
    // Relies on at least 12 ids, as resize would fill a shorter list with zeros.
    ids.resize(OpponentCount);
    // The start moves on by two places each time: 0, 2, 4, 6, 8, 10 and then 0 again. The same
    // twelve stay in the list.
    if (seasoned) std::ranges::rotate(ids, ids.begin() + client.state<Proposals>().made++ * 2 % OpponentCount);
    client.ok(ids);
}

void sendSummary(Client& client, const pt_ROLE_FightGetDetail_REQ& request) {
    const Role* other = client.server().findRole(request.targetRoleId);
    if (!other) return client.refuse("查无此人");
    client.ok(world::simpleDetail(*other));
}

void checkFight(Client& client, const pt_ROLE_FightCheck_REQ& request) {
    const Role* other = client.server().findRole(request.targetRoleId);
    // An unknown role or the player's own gives a plain false here and not a refusal.
    client.ok(request.targetRoleId, other && other != &client.role());
}

void fight(Client& client, const pt_ROLE_Fight_REQ& request) {
    Role& role = client.role();
    const Role* other = client.server().findRole(request.targetRoleId);
    if (!other) return client.refuse("查无此人");
    if (role.data.blood <= LeastBlood) return client.refuse("血不足");
    // The qi is spent last, so the refusals above cost nothing.
    if (!role.spendQi(1)) return client.refuse("气不足");

    const FightResultData_NET result = world::fightResult(role, *other);
    const bool levelledUp = world::settleFight(role, result);
    const bool rewarded = false;
    Body body(role.data, role.attack, result, levelledUp, rewarded);
    // The level is read after settleFight, so a win that lifts the role to 7 already brings a
    // drop. The item record follows the drop kind only for ItemDrop.
    if (result.value5 && role.data.level >= SeasonedLevel) {
        body.add(ItemDrop, role.giveItem(world::Item::Iron));
    } else {
        body.add(NoDrop);
    }
    client.ok(body);
}

}  // namespace

void addChallenge(Server& server) {
    server.on<pt_ROLE_FightGetList_REQ>(proposeOpponents);
    server.on<pt_ROLE_FightGetDetail_REQ>(sendSummary);
    server.on<pt_ROLE_FightCheck_REQ>(checkFight);
    server.on<pt_ROLE_Fight_REQ>(fight);
}

}  // namespace bxxl::practice
