// The union war. A union's war starts as soon as it has signed up, and its rounds go on for ever.

#include "protocol/display/union_data.h"
#include "tools/server/features.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"
#include "tools/server/world/roles.h"
#include "tools/server/world/unions.h"

namespace bxxl::practice {
namespace {

using namespace world;
using Clock = std::chrono::steady_clock;

constexpr int32_t Announced = 1, Round = 3;  // the timetable's states
constexpr int32_t RoundSeconds = 600;
// MostQi is the limit for renewal and also the amount that one purchase adds.
constexpr int32_t MostQi = 5, QiSeconds = 30;
constexpr int32_t WinPoints = 10, LossPoints = 3, OpponentsLead = 25;
constexpr int32_t MultiplierCost = 100, QiCost = 20;  // gold
// The kinds double as remainders of a division by DropKinds, so they must stay 0, 1 and 2.
constexpr int32_t NoDrop = 0, WeaponDrop = 1, ItemDrop = 2, DropKinds = 3;
constexpr size_t RankedPlayers = 12;

// One union's view of its war. No start means not signed up, and the opponents' score is kept here
// too, apart from any war of their own.
struct War {
    std::optional<Clock::time_point> start;
    int32_t score = 0;
    int32_t opponentScore = OpponentsLead;
};

// A member's own standing, kept with the role and not with the union.
struct Fighter {
    int32_t qi = MostQi;
    int32_t score = 0;
    int32_t fights = 0;
    int32_t multiplier = 1;
};

// The lookup creates a war that hasn't started when there is none. Roles without a union share the
// one under id 0 and so still get a timetable.
War& warOf(Client& client) {
    return client.server().state<std::map<int32_t, War>>()[client.role().attack.unionId];
}

GroupWarConfigData_NET timetable(const War& war) {
    if (!war.start) return {.state = Announced, .secondsLeft = RoundSeconds};
    // Whole seconds since the sign-up. After 1250 seconds two rounds of 600 are over, so this is
    // round 3 with 550 seconds left; at exactly 600, round 2 begins with the full 600.
    const auto passed = static_cast<int32_t>((Clock::now() - *war.start) / std::chrono::seconds(1));
    return {.state = Round, .secondsLeft = RoundSeconds - passed % RoundSeconds, .round = 1 + passed / RoundSeconds};
}

GroupWarData_NET unionRecord(Client& client) {
    const War& war = warOf(client);
    return {.unionId = ownUnion(client).unionId,
            .name = ownUnion(client).name,
            .value5 = war.score,
            .value8 = war.start ? 1 : 0};
}

// The one place where a fighter becomes a record. Its value6 adds level and score, so level 42
// with 13 points gives 55, and the member ranking sorts by that sum.
GroupWarMemberData_NET fighterRecord(Role& role) {
    const auto& fighter = role.state<Fighter>();
    return {
        .unionId = role.attack.unionId,
        .roleId = role.id(),
        .headKey = role.data.headKey,
        .name = role.data.nickname,
        .value6 = role.data.level + fighter.score,
        .value9 = fighter.score,
        .value11 = fighter.qi,
        .value12 = MostQi,
        .value13 = QiSeconds,
        .value16 = fighter.qi < MostQi ? QiSeconds : 0,
    };
}

// The members of the first other union; nobody can dissolve them all.
std::vector<Role*> opponents(Client& client) {
    // Unions are tried in the order of the map, passing over the caller's own and those without
    // members. The situation and the fight both ask here, so the union shown is the union fought.
    for (const auto& [unionId, detail] : unions(client.server())) {
        const auto members = membersOf(client.server(), unionId);
        if (unionId != client.role().attack.unionId && !members.empty()) return members;
    }
    return {};
}

template <class Request>
void sendSituation(Client& client, const Request&) {
    Server& server = client.server();
    const int32_t unionId = client.role().attack.unionId;
    const War& war = warOf(client);
    // Must come before the records below, which need a union. The client gets three false flags
    // and an empty union in their place.
    if (unionId == 0) return client.ok(false, false, false, UnionItemSimpleData_NET{}, timetable(war));

    Body body(true, unionRecord(client), true, fighterRecord(client.role()), war.start.has_value());
    // The opponents are told only once the war has started, right after the flag that says so.
    if (war.start) body.add(unionSummary(server, opponents(client).at(0)->attack.unionId), war.opponentScore);
    client.ok(body, unionSummary(server, unionId), timetable(war));
}

void signUp(Client& client, const pt_GroupWar_SignUp_REQ&) {
    // A second sign-up would move the start and throw the rounds back to the first.
    if (warOf(client).start) return client.refuse("公会已经报名");
    warOf(client).start = Clock::now();
    client.ok(unionRecord(client), client.role().data, fighterRecord(client.role()));
}

Body drop(Role& role, int32_t kind) {
    if (kind == WeaponDrop) return Body(kind, role.giveWeapon(Weapon::Spear));
    return kind == ItemDrop ? Body(kind, role.giveItem(Item::Potion)) : Body(NoDrop);
}

void fight(Client& client, const pt_GroupWar_Fight_REQ&) {
    Role& role = client.role();
    War& war = warOf(client);
    auto& fighter = role.state<Fighter>();
    if (!war.start) return client.refuse("帮战尚未开始");
    if (fighter.qi <= 0) return client.refuse("气不足");

    // The weakest comes first.
    const auto others = opponents(client);
    // Walks the list from its end and starts over after the front. With 4 opponents, fights 0, 1,
    // 2 and 3 meet indexes 3, 2, 1 and 0, and fight 4 meets index 3 again. The count goes up here,
    // before the drop is chosen.
    const Role& opponent = *others.at(others.size() - 1 - static_cast<size_t>(fighter.fights++) % others.size());
    const FightResultData_NET result = fightResult(role, opponent);
    const bool won = result.value5 != 0;
    // The multiplier raises only the caller's points. A win with multiplier 2 brings 20 to fighter
    // and union, while the opponents still get 3; a loss brings 6, and they get 10.
    const int32_t points = (won ? WinPoints : LossPoints) * fighter.multiplier;
    --fighter.qi;
    fighter.score += points;
    war.score += points;
    war.opponentScore += won ? LossPoints : WinPoints;
    // The drop follows the raised fight count: a win in the first fight gives a weapon, in the
    // second an item, in the third nothing, and then it starts over. A lost fight gives nothing.
    client.ok(result, fighterRecord(role), unionRecord(client),
              GroupWarData_NET{.unionId = opponent.attack.unionId, .value5 = war.opponentScore}, timetable(war), points,
              drop(role, won ? fighter.fights % DropKinds : NoDrop));
}

void renew(Client& client, const pt_GroupWar_Renew_REQ&) {
    int32_t& qi = client.role().state<Fighter>().qi;
    // One point for each request. Qi at the limit, or bought beyond it, stays as it is, and the
    // client is answered either way.
    if (qi < MostQi) ++qi;
    client.ok(fighterRecord(client.role()), timetable(warOf(client)));
}

void buyMultiplier(Client& client, const pt_GroupWar_BuyNScore_REQ&) {
    if (!client.role().spendGold(MultiplierCost)) return client.refuse("元宝不足");
    // Set and not multiplied, so it stays 2 however often it is bought.
    client.role().state<Fighter>().multiplier = 2;
    client.ok(client.role().data);
}

void buyQi(Client& client, const pt_GroupWar_BuyStamina_REQ&) {
    if (!client.role().spendGold(QiCost)) return client.refuse("元宝不足");
    // A purchase may go past the limit: from 5 it makes 10, and fighterRecord then reports no
    // waiting time.
    client.role().state<Fighter>().qi += MostQi;
    client.ok(client.role().data, fighterRecord(client.role()));
}

void sendUnionRanking(Client& client, const pt_GroupWar_GroupTop_REQ&) {
    const auto& all = unions(client.server());
    std::vector<int32_t> ids;
    for (const auto& [unionId, detail] : all) ids.push_back(unionId);
    // Highest value3 first; equal unions keep the order of the map. Only ids are sent, and
    // sendUnionRow gives the details for one of them.
    std::ranges::stable_sort(ids, std::greater(), [&](int32_t id) { return all.at(id).value3; });
    client.ok(ids);
}

void sendMemberRanking(Client& client, const pt_GroupWar_MemberTop_REQ&) {
    // The list must hold at least RankedPlayers ids, and both calls must give the same container,
    // or the two iterators wouldn't belong together.
    client.ok(std::vector(otherPlayerIds().begin(), otherPlayerIds().begin() + RankedPlayers));
}

// Two ranking requests share this answer, which orders the union's members by level and score
// together.
template <class Request>
void sendOwnMembers(Client& client, const Request& request) {
    std::vector<GroupWarMemberData_NET> records;
    for (Role* member : membersOf(client.server(), request.unionId)) records.push_back(fighterRecord(*member));
    std::ranges::stable_sort(records, std::greater(), &GroupWarMemberData_NET::value6);
    client.ok(records);
}

void sendUnionRow(Client& client, const pt_GroupWar_GroupTopDetail_REQ& request) {
    if (!unions(client.server()).contains(request.unionId)) return client.fail("公会不存在");
    client.ok(unionDetail(client.server(), request.unionId));
}

void sendMemberRow(Client& client, const pt_GroupWar_MemberTopDetail_REQ& request) {
    Role* role = client.server().findRole(request.targetRoleId);
    if (!role) return client.fail("玩家不存在");
    RoleSimpleDetailData_NET row = simpleDetail(*role);
    // Replaced with the war's sum of level and score, so that this row agrees with fighterRecord.
    row.value8 = fighterRecord(*role).value6;
    client.ok(row);
}

}  // namespace

// Most requests use plain on, because a role without a union may ask too: the situation has an
// answer for it, and fight refuses while its war has no start.
void addUnionWar(Server& server) {
    server.on<pt_GroupWar_GetConfig_REQ>([](Client& client, const auto&) { client.ok(timetable(warOf(client))); });
    server.on<pt_GroupWar_GetDetail_REQ>(sendSituation<pt_GroupWar_GetDetail_REQ>);
    server.on<pt_GroupWar_MemberSignUp_REQ>(sendSituation<pt_GroupWar_MemberSignUp_REQ>);
    server.on<pt_GroupWar_Fight_REQ>(fight);
    server.on<pt_GroupWar_Renew_REQ>(renew);
    server.on<pt_GroupWar_BuyNScore_REQ>(buyMultiplier);
    server.on<pt_GroupWar_BuyStamina_REQ>(buyQi);
    server.on<pt_GroupWar_GroupTop_REQ>(sendUnionRanking);
    server.on<pt_GroupWar_MemberTop_REQ>(sendMemberRanking);
    server.on<pt_GroupWar_GroupTopDetail_REQ>(sendUnionRow);
    server.on<pt_GroupWar_MemberTopDetail_REQ>(sendMemberRow);

    onFrom(server, UnionPost::Leader, signUp);
    onFrom(server, UnionPost::Member, sendOwnMembers<pt_GroupWar_InPreTop_REQ>);
    onFrom(server, UnionPost::Member, sendOwnMembers<pt_GroupWar_InMonthTop_REQ>);
}

}  // namespace bxxl::practice
