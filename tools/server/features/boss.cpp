/*
 * Runs team fights against a boss for one connection. A player creates a team or joins a copy of
 * an open one; beginFight() starts the clock, each attack lets the whole team strike, and
 * endFight() moves the team to lastFight, where its result can still be read. Blood, total attack
 * and countdown are not stored but worked out by record() whenever a team is sent. Changes beyond
 * the answer to a request reach the client as hints.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

using Clock = std::chrono::steady_clock;
using Member = CarbonTeamMemberVOData_NET;

constexpr int32_t MaxMembers = 5;
constexpr int32_t AttackEnergy = 20;
constexpr int32_t OwnTeamId = 100;
constexpr std::chrono::seconds FightTime{300};

// These numbers go out to the client through record(), so they cannot be renumbered freely.
enum Outcome : int32_t { Waiting, Fighting, Won, Lost = 4 };
enum Hint : int32_t { MembersChanged = 23, FightBegun = 25, FightWon = 26 };

// Must have a member before record() sees it, because that reads the leader from the front. The
// deadline means something only once beginFight() has set it.
struct Team {
    int32_t id = 0;
    int32_t npcId = 0;
    std::vector<Member> members;  // the leader first
    Outcome outcome = Waiting;
    Clock::time_point deadline{};
    std::vector<CarbonTeamRecordVOData_NET> lines{};
};

// The other members are made up, so each connection has the teams to itself.
struct BossTeams {
    std::optional<Team> team;
    std::optional<Team> lastFight;
    // Starts at 1, so a box can be claimed before the first win.
    int32_t boxes = 1;
};

BossTeams& teamsOf(Client& client) {
    return client.state<BossTeams>();
}

// Null for an unknown id. create() tests for that before it makes a team, and later callers rely
// on it and use the result directly. The ids that openTeams() gives its teams must be known bosses
// too.
const CarbonTeamNpcVOData_NET* findBoss(int32_t npcId) {
    return world::findRow(world::bosses(), &CarbonTeamNpcVOData_NET::npcId, npcId);
}

// Copies the role's values as they are now. Later changes do not reach the member, except the
// player's energy, which strike() refreshes.
void enlist(Team& team, const Role& role) {
    team.members.push_back({.teamId = team.id,
                            .roleId = role.id(),
                            .name = role.data.nickname,
                            .headKey = role.data.headKey,
                            .attack = role.attack.attack,
                            .energy = role.data.energy});
}

// Builds the teams afresh on each call, so a player who joins one changes only their own copy. The
// number serves as team id and boss id alike. The rosters have 2 to 5 members, so team 4 is full
// from the start.
std::vector<Team> openTeams(Server& server) {
    const std::vector<std::vector<int32_t>> rosters{
        {2013, 2019}, {2007, 2010, 2014}, {2003, 2009, 2011, 2015}, {2001, 2002, 2006, 2008, 2012}};
    std::vector<Team> teams;
    for (int32_t number = 1; const auto& roster : rosters) {
        Team& team = teams.emplace_back(Team{number, number, {}});
        for (const int32_t roleId : roster) enlist(team, *server.findRole(roleId));
        ++number;
    }
    return teams;
}

CarbonTeamVOData_NET record(const Team& team) {
    const Member& leader = team.members.front();
    // Rounds up, so 0.2 seconds left still show as 1. A deadline that has passed gives a negative
    // number, which the countdown below turns into 0.
    const auto left = std::chrono::ceil<std::chrono::seconds>(team.deadline - Clock::now());
    CarbonTeamVOData_NET record{.teamId = team.id,
                                .leaderId = leader.roleId,
                                .leaderName = leader.name,
                                .leaderHeadKey = leader.headKey,
                                .npcId = team.npcId,
                                .bossBlood = findBoss(team.npcId)->blood,
                                .memberCount = static_cast<int32_t>(team.members.size()),
                                .maxMembers = MaxMembers,
                                .createdText = team.id == OwnTeamId ? "刚刚" : fmt::format("{}分钟前", 3 * team.id),
                                .outcome = team.outcome,
                                .countdown = team.outcome == Fighting ? std::max<int32_t>(left.count(), 0) : 0};
    for (const Member& member : team.members) {
        record.totalAttack += member.attack;
        // Stops at 0: a boss with 1000 blood and members with 300 and 900 damage goes to 700, then
        // to 0. attack() takes that 0 as the win.
        record.bossBlood = std::max<int64_t>(record.bossBlood - member.damage, 0);
    }
    return record;
}

RoleCarbonTeamVOData_NET stateOf(Client& client) {
    const BossTeams& teams = teamsOf(client);
    return {.lastNpcId = teams.lastFight ? teams.lastFight->npcId : -1, .boxCount = teams.boxes};
}

void hint(Client& client, Hint kind, std::string text = {}) {
    // Goes out under its own message id, so a handler can send it besides its answer.
    client.push(pt_Push_Hint_RESP::id, Push_HintMessage_NET{.kind = kind, .text = std::move(text)});
}

void beginFight(Client& client, Team& team) {
    // The exchange gives the outcome from before, so only the first start sets the deadline.
    // Starting again 100 seconds later repeats the hint but leaves 200 seconds on the clock.
    if (std::exchange(team.outcome, Fighting) == Waiting) team.deadline = Clock::now() + FightTime;
    hint(client, FightBegun, fmt::format("队长向{}发起了挑战，点击进入战斗", findBoss(team.npcId)->name));
}

// Needs a current team. The outcome is written before the move so that lastFight keeps it;
// afterwards the player has no team and may create or join another.
void endFight(BossTeams& teams, Outcome outcome) {
    teams.team->outcome = outcome;
    teams.lastFight = std::exchange(teams.team, std::nullopt);
    if (outcome == Won) ++teams.boxes;
}

void listTeams(Client& client, const pt_CarbonTeam_GetTeamList_REQ&) {
    const auto& own = teamsOf(client).team;
    std::vector<CarbonTeamVOData_NET> records;
    if (own) records.push_back(record(*own));
    for (const Team& team : openTeams(client.server())) {
        // A joined team keeps the id of the open one it was copied from, so the open one is left
        // out. The player's own team 100 hides none.
        if (!own || own->id != team.id) records.push_back(record(team));
    }
    client.ok(records);
}

// Two players join at once.
void create(Client& client, const pt_CarbonTeam_CreateTeam_REQ& request) {
    auto& team = teamsOf(client).team;
    if (team) return client.refuse("你已经在队伍中了");
    if (!findBoss(request.npcId)) return client.refuse("没有这个首领");
    team = Team{OwnTeamId, request.npcId, {}};
    enlist(*team, client.role());
    client.ok(record(*team), team->members.front(), stateOf(client));
    // They join after the answer, which therefore shows the player alone; the hint reports the
    // change. Neither id is in a roster of openTeams(), so nobody is in two teams.
    for (const int32_t roleId : {2005, 2018}) enlist(*team, *client.server().findRole(roleId));
    hint(client, MembersChanged);
}

// The leader was only waiting for the player.
void join(Client& client, const pt_CarbonTeam_JoinTeam_REQ& request) {
    auto& team = teamsOf(client).team;
    const auto open = openTeams(client.server());
    const Team* wanted = world::findRow(open, &Team::id, request.teamId);
    if (team) return client.refuse("你已经在队伍中了");
    if (!wanted) return client.refuse("队伍已解散");
    if (wanted->members.size() >= MaxMembers) return client.refuse("队伍已满");
    // A copy, as the open teams are gone when this function returns.
    team = *wanted;
    enlist(*team, client.role());
    client.ok(record(*team), stateOf(client), team->members);
    // Comes after the answer, which still shows the team as waiting; the client learns of the
    // fight from the hint.
    beginFight(client, *team);
}

// The whole team strikes whenever the player does.
void strike(Team& team, const Role& role) {
    for (Member& member : team.members) {
        ++member.attackCount;
        // Each strike adds the team's total attack to the damage: members with 100 and 200 take
        // 300 blood together, which is the total that the line below reports.
        member.damage += member.attack;
        if (member.roleId == role.id()) member.energy = role.data.energy;
    }
    team.lines.push_back({static_cast<int32_t>(team.lines.size()), team.id,
                          fmt::format("{}与队友合击{}，造成{}伤害", role.data.nickname, findBoss(team.npcId)->name,
                                      record(team).totalAttack)});
}

void attack(Client& client, const pt_CarbonTeam_Fight_REQ&) {
    // Like Client::refuse(), but with a flag behind the text that says whether the fight is over.
    const auto refuse = [&](std::string text, bool fightIsOver) { client.raw(int8_t{-2}, text, fightIsOver); };
    BossTeams& teams = teamsOf(client);
    // No timer ends a fight. Time is checked when a strike comes in, and a late one turns the
    // fight into a loss and is then refused by the next line.
    if (teams.team && teams.team->outcome == Fighting && Clock::now() > teams.team->deadline) endFight(teams, Lost);
    if (!teams.team || teams.team->outcome != Fighting) return refuse("战斗已经结束", true);
    // Tested last, so a strike that is refused because the fight is over costs no energy.
    if (!client.role().spendEnergy(AttackEnergy)) return refuse("能量不足", false);

    strike(*teams.team, client.role());
    const CarbonTeamVOData_NET team = record(*teams.team);
    // Must come before endFight(), which empties teams.team and with it the lines read here. The
    // local record is a copy, so its npcId can still be used for the last hint.
    client.ok(team, client.role().data, teams.team->lines.back());
    if (team.bossBlood > 0) return;
    endFight(teams, Won);
    hint(client, FightWon, fmt::format("{}已被击败，快去领取宝箱吧", findBoss(team.npcId)->name));
}

void sendResult(Client& client, const pt_CarbonTeam_GetResult_REQ&) {
    const auto& fight = teamsOf(client).lastFight;
    if (!fight) return client.refuse("还没有战报");
    client.ok(record(*fight), fight->members);
}

void giveBox(Client& client, const pt_CarbonTeam_GainBox_REQ&) {
    if (teamsOf(client).boxes == 0) return client.refuse("没有可领取的宝箱");
    // Taken off before the answer is put together, so stateOf() already reports the new count.
    --teamsOf(client).boxes;
    client.ok(stateOf(client), client.role().giveItem(world::Item::InsightPill));
}

// For the requests that only a member of a team can make.
template <class Request>
void onTeam(Server& server, void (*handler)(Client&, Team&, const Request&)) {
    server.on<Request>([handler](Client& client, const Request& request) {
        auto& team = teamsOf(client).team;
        // Also refuses once the fight has ended, as endFight() leaves no current team. Past this
        // point the handler can rely on having one.
        if (!team || team->id != request.teamId) return client.refuse("你不在这个队伍中");
        handler(client, *team, request);
    });
}

void kick(Client& client, Team& team, const pt_CarbonTeam_OutTeam_REQ& request) {
    // Only the leader may remove members, and never themselves, so a team keeps the front member
    // that record() needs. In a joined team someone else leads, so the player is refused.
    if (team.members.front().roleId != client.role().id() || request.memberId == client.role().id()) {
        return client.refuse("不能踢出该队员");
    }
    // An id that is not in the team removes nobody and still counts as a success.
    std::erase_if(team.members, [&](const Member& member) { return member.roleId == request.memberId; });
    client.ok();
    hint(client, MembersChanged);
}

}  // namespace

void addBoss(Server& server) {
    server.on<pt_CarbonTeam_GetRole_REQ>([](Client& client, const auto&) { client.ok(stateOf(client)); });
    server.on<pt_CarbonTeam_GetTeamList_REQ>(listTeams);
    server.on<pt_CarbonTeam_CreateTeam_REQ>(create);
    server.on<pt_CarbonTeam_JoinTeam_REQ>(join);
    server.on<pt_CarbonTeam_Fight_REQ>(attack);
    server.on<pt_CarbonTeam_GetResult_REQ>(sendResult);
    server.on<pt_CarbonTeam_GainBox_REQ>(giveBox);

    // The request type follows from kick's signature; the generic lambdas below have none to
    // offer, so their calls name it.
    onTeam(server, kick);
    onTeam<pt_CarbonTeam_GetTeamMemberList_REQ>(
        server, [](Client& client, Team& team, const auto&) { client.ok(record(team), team.members); });
    onTeam<pt_CarbonTeam_GetTeamRecord_REQ>(
        server, [](Client& client, Team& team, const auto&) { client.ok(record(team), team.lines); });
    onTeam<pt_CarbonTeam_OpenFight_REQ>(server, [](Client& client, Team& team, const auto&) {
        client.ok();
        beginFight(client, team);
    });
    onTeam<pt_CarbonTeam_ExitTeam_REQ>(server, [](Client& client, Team&, const auto&) {
        // Destroys the team that the handler was given, which must not be used after this.
        // lastFight and the boxes stay as they are.
        teamsOf(client).team.reset();
        client.ok();
    });
}

}  // namespace bxxl::practice
