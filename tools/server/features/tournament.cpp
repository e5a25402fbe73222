/*
 * Runs a tournament against the other players, with each role's progress held in its Entrant
 * state. A fight uses up an action, picks the opponent from the length of the report, and adds the
 * points both to the score and to the shake points. The score, level plus points won, orders the
 * ranking, while shake points are spent on boxes, so buying a box doesn't lower a role's rank.
 * Most answers carry entryOf, which has to be built after the state has changed.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

constexpr int32_t Edition = 21, SecondsToEnd = 1800;
constexpr int32_t MostActions = 5, RecoverySeconds = 30;
constexpr int32_t WinnersPoints = 30, LosersPoints = 10;
constexpr int32_t BoxPrices[] = {100, 200, 500};

struct Entrant {
    int32_t pointsWon = 0;
    int32_t actions = MostActions;
    int32_t shakePoints = 160;
    // The two lines present at the start also count towards the report's length, so the first
    // opponent is the one at index 2.
    std::vector<std::string> report{"你战胜了沈星河，获得30积分", "你输给独孤寒，获得10积分"};  // the newest first
};

int32_t scoreOf(Role& role) {
    return role.data.level + role.state<Entrant>().pointsWon;
}

RoleEnterArenaData_NET entryOf(Role& role) {
    const Entrant& entrant = role.state<Entrant>();
    return {.value1 = role.id(),
            .value2 = scoreOf(role),
            .value3 = entrant.actions,
            .value4 = entrant.actions < MostActions ? RecoverySeconds : 0,
            .value8 = entrant.shakePoints};
}

const Role& nthPlayer(Server& server, size_t index) {
    const auto& ids = world::otherPlayerIds();
    // The index wraps, so any value works as long as there is at least one other player, and each
    // listed id must belong to a role.
    return *server.findRole(ids[index % ids.size()]);
}

void renew(Client& client, const pt_ROLE_RenewArena_REQ&) {
    int32_t& actions = client.role().state<Entrant>().actions;
    // Adds one action per request and stops at five.
    actions = std::min(actions + 1, MostActions);
    const bool recovered = true;
    client.ok(entryOf(client.role()), recovered);
}

void fight(Client& client, const pt_ROLE_FightArena2_REQ&) {
    Role& role = client.role();
    Entrant& entrant = role.state<Entrant>();
    if (entrant.actions <= 0) return client.refuse("行动点不足");
    // Each fight adds a report line, so the next one meets the next player. With five players the
    // lengths 2, 3, 4, 5 pick indexes 2, 3, 4, 0.
    const Role& opponent = nthPlayer(client.server(), entrant.report.size());
    const FightResultData_NET result = world::fightResult(role, opponent);
    // A win brings 30 points and 35 experience, a defeat 10 and 15.
    const int32_t points = result.value5 ? WinnersPoints : LosersPoints, experience = points + 5;

    --entrant.actions;
    entrant.pointsWon += points;
    entrant.shakePoints += points;
    entrant.report.insert(entrant.report.begin(), fmt::format("{}{}，获得{}积分", result.value5 ? "你战胜了" : "你输给",
                                                              opponent.data.nickname, points));
    role.giveExp(experience);
    const bool weaponsChanged = false, dropped = false;
    client.ok(role.data, result, entryOf(role), points, points, experience, weaponsChanged, dropped);
}

void sendReport(Client& client, const pt_ROLE_ArenaGetRoleRecord_REQ&) {
    const auto& report = client.role().state<Entrant>().report;
    std::vector<ArenaRoleRecordVOData_NET> entries;
    for (const std::string& line : report) {
        entries.push_back({.text4 = line, .text5 = fmt::format("本届已出战{}场", report.size())});
    }
    client.ok(entries);
}

void sendRanking(Client& client, const pt_ROLE_ArenaTop_REQ&) {
    std::vector<int32_t> ids = world::otherPlayerIds();
    ids.push_back(client.role().id());
    // The asking role was added last and the sort is stable, so it stands behind others with the
    // same score.
    std::ranges::stable_sort(ids, std::greater{}, [&](int32_t id) { return scoreOf(*client.server().findRole(id)); });
    client.ok(ids);
}

void sendEntrant(Client& client, const pt_ROLE_ArenaTopDetail_REQ& request) {
    Role* role = client.server().findRole(request.targetRoleId);
    if (!role) return client.refuse("查无此人");
    RoleArenaTopDetailData_NET detail = world::arenaDetail(*role);
    detail.amount7 = scoreOf(*role);
    client.ok(detail);
}

// The latest first; the strongest few take turns.
void sendChampions(Client& client, const pt_ROLE_ArenaGetWeekTopRecord_REQ& request) {
    constexpr int32_t total = Edition - 1, contenders = 7;
    std::vector<ArenaTopRecordData_NET> page;
    // A negative start begins at 0, and a count of 0 or less gives an empty page. A start of 18
    // with a count of 10 gives two rows, for editions 2 and 1.
    for (int32_t index = std::max(request.start, 0); index < total && std::ssize(page) < request.count; ++index) {
        // The champion follows from the absolute index, not the place on the page, so an edition
        // shows the same one however the pages are cut.
        const RoleData_NET& champion = nthPlayer(client.server(), index % contenders).data;
        page.push_back({.value2 = total - index,
                        .value3 = champion.roleId,
                        .text4 = champion.nickname,
                        .text5 = champion.headKey,
                        .value8 = 6 * champion.level - 10 * index});
    }
    client.ok(request.start, request.count, total, page);
}

void giveBox(Client& client, const pt_ROLE_UseYYPoint2_REQ& request) {
    if (request.box < 1 || request.box > std::ssize(BoxPrices)) return client.refuse("没有这种宝箱");
    Role& role = client.role();
    int32_t& shakePoints = role.state<Entrant>().shakePoints;
    // Boxes are numbered from 1 and prices from 0. Box 3 costs 500 and gives the item two ids
    // after the first box, so the box items must have consecutive ids in the order of the prices.
    if (shakePoints < BoxPrices[request.box - 1]) return client.refuse("摇摇点不足");
    shakePoints -= BoxPrices[request.box - 1];
    client.ok(entryOf(role), role.giveItem(world::Item::FirstTournamentBox + request.box - 1));
}

}  // namespace

void addTournament(Server& server) {
    server.answer<pt_ROLE_GetArena_REQ>(
        ArenaData_NET{.value3 = MostActions, .value4 = RecoverySeconds, .value8 = SecondsToEnd, .value9 = Edition});
    server.on<pt_ROLE_EnterArena_REQ>([](Client& client, const auto&) { client.ok(entryOf(client.role())); });
    server.on<pt_ROLE_RenewArena_REQ>(renew);
    server.on<pt_ROLE_FightArena2_REQ>(fight);
    server.on<pt_ROLE_ArenaGetRoleRecord_REQ>(sendReport);
    server.on<pt_ROLE_ArenaTop_REQ>(sendRanking);
    server.on<pt_ROLE_ArenaTopDetail_REQ>(sendEntrant);
    server.on<pt_ROLE_ArenaGetWeekTopRecord_REQ>(sendChampions);
    server.on<pt_ROLE_UseYYPoint2_REQ>(giveBox);
}

}  // namespace bxxl::practice
