/*
 * Runs the marriage contest and answers the rankings of couples. A contest takes one of nine
 * places shared by the whole server: a role that is not male opens it with a contest book, male
 * roles fight for the holder's seat, and the opener ends it and receives a weapon. The couples are
 * a fixed table, which contests do not change. The weekly reward is marked in the role's own
 * state.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

constexpr int32_t Male = 1;
constexpr int32_t ContestSeconds = 3600;
constexpr int32_t WeeklyRoses = 3;

// An openerId of 0 marks a free place, and a holderId of 0 a contest that nobody has won yet.
struct Place {
    int32_t id = 0;
    int32_t openerId = 0;
    int32_t holderId = 0;
    int32_t secondsLeft = 0;
};

struct Contest {
    std::vector<Place> places{
        {1, 2008, 2007, 3210},
        {2, 2019, 0, ContestSeconds},
        {3},
        {4},
        {5, 2016, 2013, 1475},
        {6, 2022, 2020, 640},
        {7},
        {8},
        {9},
    };
};

struct Couple {
    int32_t firstId;
    int32_t secondId;
    int32_t total;
    int32_t thisWeek;
    int32_t lastWeek;
};

constexpr Couple Couples[] = {
    {world::RoleId::Veteran, world::RoleId::VeteransPartner, 520, 260, 200},
    {2001, 2002, 9999, 180, 660},
    {2010, 2011, 3344, 420, 90},
    {2012, 2014, 1314, 75, 130},
    {2017, 2024, 1020, 20, 0},
};

std::vector<Place>& placesOf(Client& client) {
    return client.server().state<Contest>().places;
}

ContestDetailData_NET recordOf(Client& client, const Place& place) {
    // These values stand for a place without an opener; the lookups below fill in only the roles
    // they find.
    ContestDetailData_NET record{.cellId = place.id, .text4 = "0", .value10 = place.secondsLeft};
    if (const Role* opener = client.server().findRole(place.openerId)) {
        record.roleId = opener->id();
        record.name = opener->data.nickname;
        record.text4 = opener->data.headKey;
    }
    if (const Role* holder = client.server().findRole(place.holderId)) {
        record.value6 = holder->id();
        record.text7 = holder->data.nickname;
    }
    return record;
}

void sendPlaces(Client& client, const pt_ROLE_ContestGet_REQ&) {
    std::vector<ContestDetailData_NET> records;
    for (const Place& place : placesOf(client)) records.push_back(recordOf(client, place));
    client.ok(records);
}

void openContest(Client& client, const pt_ROLE_ContestEnter_REQ& request) {
    Role& role = client.role();
    Place* place = world::findRow(placesOf(client), &Place::id, request.cellId);
    if (role.data.value4 == Male) return client.refuse("只有女侠才能发起招亲");
    if (!place || place->openerId != 0) return client.refuse("这个位置已经有人了");
    // Keeps a role to one contest at a time, which lets stopContest find the place by its opener
    // alone.
    if (world::findRow(placesOf(client), &Place::openerId, role.id())) return client.refuse("你已经在招亲了");
    // The book is taken last, when nothing else can refuse, so a failed attempt does not use it
    // up.
    if (!role.takeItem(world::Item::ContestBook)) return client.refuse("你没有招亲书");
    *place = {place->id, role.id(), 0, ContestSeconds};
    client.ok(recordOf(client, *place), role.item(world::Item::ContestBook));
}

void challenge(Client& client, const pt_ROLE_ContestFight_REQ& request) {
    Role& role = client.role();
    Place* place = world::findRow(placesOf(client), &Place::id, request.cellId);
    if (role.data.value4 != Male) return client.refuse("只有男侠才能抢亲");
    if (!place || place->openerId == 0) return client.refuse("这里没有人招亲");
    if (place->holderId == role.id()) return client.refuse("你已经是擂主了");

    const Role* holder = client.server().findRole(place->holderId);
    const bool fought = holder != nullptr;
    // Stands when there is no holder: the challenger then takes the seat without a fight, and the
    // fight part of the reply stays empty.
    bool won = true;
    Body fight;
    if (fought) {
        const FightResultData_NET result = world::fightResult(role, *holder);
        world::settleFight(role, result);
        won = result.value5 != 0;
        fight.add(role.data, result);
    }
    // After a loss the old holder keeps the seat. The record is built after this line, so it shows
    // the outcome.
    if (won) place->holderId = role.id();
    client.ok(recordOf(client, *place), won, fought, fight);
}

void stopContest(Client& client, const pt_ROLE_ContestEnd_REQ&) {
    // The search goes by the opener and not by a cell from the request, so a role can end only its
    // own contest.
    Place* place = world::findRow(placesOf(client), &Place::openerId, client.role().id());
    if (!place) return client.refuse("你没有在招亲");
    *place = {place->id};
    const bool rewarded = true;
    // The place has been reset by now, so the record shows it as free.
    client.ok(recordOf(client, *place), rewarded, client.role().giveWeapon(world::Weapon::Spear));
}

// Each entry has all three values, so one list serves the three rankings.
void sendCouples(Client& client) {
    // Both ids of each couple must belong to roles on the server, as the lookup is used without a
    // check.
    const auto nameOf = [&](int32_t id) { return client.server().findRole(id)->data.nickname; };
    std::vector<ELoveTopVOData_NET> entries;
    for (const auto& [first, second, total, thisWeek, lastWeek] : Couples) {
        entries.push_back({0, first, nameOf(first), second, nameOf(second), total, thisWeek, lastWeek});
    }
    client.ok(entries);
}

void sendLockOwners(Client& client, const pt_TOP_WEAPON_REQ& request) {
    std::vector<ID_Num> owners;
    for (const Couple& couple : Couples) {
        // Both partners get the same number, which is one plus each full 500 of the total: 520
        // gives 2, 1020 gives 3 and 9999 gives 20.
        for (const int32_t id : {couple.firstId, couple.secondId}) owners.push_back({id, 1 + couple.total / 500});
    }
    client.ok(request.text, owners);
}

void giveWeeklyReward(Client& client, const pt_ROLE_GetWeekELoveHor_REQ&) {
    Role& role = client.role();
    auto& totals = role.state<GetTotalChargeData_NET>();
    // Reads and marks the claim in one step: a request that finds 0 goes on and leaves 1 behind,
    // so the next one is refused.
    if (std::exchange(totals.value13, 1) != 0) return client.refuse("上周的奖励已经领过了");
    const std::vector<RoleWeaponData_NET> noWeapons;
    const std::vector roses{role.giveItem(world::Item::Rose, WeeklyRoses)};
    client.ok(role.data, role.attack, noWeapons, noWeapons, roses, totals);
}

}  // namespace

void addMarriage(Server& server) {
    server.on<pt_ROLE_ContestGet_REQ>(sendPlaces);
    server.on<pt_ROLE_ContestEnter_REQ>(openContest);
    server.on<pt_ROLE_ContestFight_REQ>(challenge);
    server.on<pt_ROLE_ContestEnd_REQ>(stopContest);

    // Generic, because it is registered for three request types and uses none of their fields.
    const auto couples = [](Client& client, const auto&) { sendCouples(client); };
    server.on<pt_TOP_WEEKELOVE_REQ>(couples);
    server.on<pt_TOP_ELOVE_REQ>(couples);
    server.on<pt_TOP_PREWEEKELOVE_REQ>(couples);
    server.on<pt_TOP_WEAPON_REQ>(sendLockOwners);
    server.on<pt_ROLE_GetWeekELoveHor_REQ>(giveWeeklyReward);
}

}  // namespace bxxl::practice
