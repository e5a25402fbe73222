/*
 * Answers requests about two sets of seats that players fight over, gold and cloud. Both live in
 * the server's state, so its clients share the holders, and both are filled on first use. A
 * request to enter looks up the seat, lets contest() decide who holds it, and answers with the
 * seat as it then stands.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

constexpr int32_t SeatsPerFloor = 12;
constexpr int32_t CloudCells = 14;

template <class Seat>
void hold(Seat& seat, const Role& role) {
    seat.roleId = role.id();
    seat.headKey = role.data.headKey;
    seat.name = role.data.nickname;
}

// Every third seat starts out free.
template <class Seat>
std::vector<Seat>& seatsOf(Server& server, int32_t count) {
    // The seat type is the key of the state, which keeps gold and cloud apart. The loop starts at
    // the current size, so a later call with the same count adds nothing and keeps the holders.
    auto& seats = server.state<std::vector<Seat>>();
    for (auto index = static_cast<int32_t>(seats.size()); index < count; ++index) {
        Seat& seat = seats.emplace_back(Seat{.seat = index + 1});
        // Only for seat types with a floor. Index 12, which is seat 13, is the first on floor 2.
        if constexpr (requires { seat.floor; }) seat.floor = index / SeatsPerFloor + 1;
        // Holders count down from FirstPlayer + 23 at index 0, and index 24 starts over. Index 2,
        // which is seat 3, stays free.
        if (index % 3 != 2) hold(seat, *server.findRole(world::RoleId::FirstPlayer + 23 - index % 24));
    }
    return seats;
}

std::vector<GoldAtticData_NET>& goldSeats(Client& client) {
    return seatsOf<GoldAtticData_NET>(client.server(), 5 * SeatsPerFloor);
}

std::vector<CloudAtticData_NET>& cloudCells(Client& client) {
    return seatsOf<CloudAtticData_NET>(client.server(), CloudCells);
}

CloudAtticUnion_NET cloudHolder(Client& client) {
    // The first cell is held from the start and only passes from role to role, so it has a holder
    // to find.
    const Role& first = *client.server().findRole(cloudCells(client).front().roleId);
    return {.name = "听雨楼", .value3 = first.id(), .text5 = first.data.headKey};
}

// Takes the seat if it is free or its holder loses. Refuses, and gives false, for one that cannot be asked for.
template <class Seat>
bool contest(Client& client, Seat* seat, std::optional<FightResultData_NET>& fight) {
    if (!seat || seat->roleId == client.role().id()) {
        client.refuse("你已经占着这个位置了");
        return false;
    }
    if (const Role* holder = client.server().findRole(seat->roleId)) fight = world::fightResult(client.role(), *holder);
    if (fight) world::settleFight(client.role(), *fight);
    // No fight means that the seat had no holder to beat. A lost fight, with value5 at 0, leaves
    // the seat alone but still gives true, as there is an outcome to answer with.
    if (!fight || fight->value5 != 0) hold(*seat, client.role());
    return true;
}

void takeGoldSeat(Client& client, const pt_ROLE_GoldLoftEnterRoom_REQ& request) {
    auto* seat = world::findRow(goldSeats(client), &GoldAtticData_NET::seat, request.seat);
    std::optional<FightResultData_NET> fight;
    if (contest(client, seat, fight))
        client.ok(*seat, client.role().data, fight ? Body(true, *fight) : Body(false), 0, false);
}

void takeCloudCell(Client& client, const pt_ROLE_LoftEnterRoom_REQ& request) {
    auto* cell = world::findRow(cloudCells(client), &CloudAtticData_NET::seat, request.seat);
    // Looked up before contest(), which overwrites the cell's roleId on a win, while the answer
    // still needs the former holder's data.
    const Role* holder = cell ? client.server().findRole(cell->roleId) : nullptr;
    std::optional<FightResultData_NET> fight;
    if (!contest(client, cell, fight)) return;
    const Body outcome =
        fight ? Body(true, client.role().data, holder->data, *fight, fight->value5) : Body(false, "占领成功", 0);
    client.ok(*cell, outcome, false, cloudHolder(client));
}

}  // namespace

void addAttics(Server& server) {
    server.on<pt_ROLE_GoldLoftGet_REQ>([](Client& client, const auto&) {
        client.ok(std::vector{1, 2, 3, 5, 8}, goldSeats(client));
    });
    server.on<pt_ROLE_GoldLoftEnterRoom_REQ>(takeGoldSeat);
    server.on<pt_ROLE_LoftGet_REQ>(
        [](Client& client, const auto&) { client.ok(cloudCells(client), cloudHolder(client)); });
    server.on<pt_ROLE_LoftEnterRoom_REQ>(takeCloudCell);
}

}  // namespace bxxl::practice
