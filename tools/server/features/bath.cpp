/*
 * Serves a bath of twelve seats, shared by all clients through the server's state, and a bonus
 * that is kept with the role. Taking a seat writes both; the other two requests report them.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

constexpr int32_t SeatCount = 12;

struct Bonuses {
    std::vector<GetAdditive_NET> active;
};

BathRoom_NET seated(int32_t seat, const Role& role, int32_t seconds) {
    return {seat, role.id(), role.data.headKey, role.data.nickname, seconds};
}

std::vector<BathRoom_NET>& seatsOf(Server& server) {
    auto& seats = server.state<std::vector<BathRoom_NET>>();
    for (auto seat = static_cast<int32_t>(seats.size()) + 1; seat <= SeatCount; ++seat) {
        // Looked up for free seats too, so the players FirstPlayer + 1 to FirstPlayer + 12 must
        // all exist. Seat 3 starts free, and seat 4 starts with 2800 seconds.
        const Role& guest = *server.findRole(world::RoleId::FirstPlayer + seat);
        seats.push_back(seat % 3 == 0 ? BathRoom_NET{.seat = seat} : seated(seat, guest, 700 * seat));
    }
    return seats;
}

void takeSeat(Client& client, const pt_ROLE_BathRoomEnter_REQ& request) {
    auto& seats = seatsOf(client.server());
    if (request.seat < 1 || request.seat > SeatCount) return client.refuse("没有这个位置");
    if (std::ranges::count(seats, client.role().id(), &BathRoom_NET::roleId) > 0)
        return client.ok(false, "你已经在浴池里了");
    // Replaces the list, so bonuses do not pile up.
    client.role().state<Bonuses>().active = {{.value2 = 1, .multiplier = 3}};
    // The assignment yields the stored seat, so one expression both keeps it and sends it.
    client.ok(true, seats[request.seat - 1] = seated(request.seat, client.role(), 0));
}

}  // namespace

void addBath(Server& server) {
    server.on<pt_ROLE_GetAdditive_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().state<Bonuses>().active); });
    server.on<pt_ROLE_BathRoomGet_REQ>([](Client& client, const auto&) { client.ok(seatsOf(client.server())); });
    server.on<pt_ROLE_BathRoomEnter_REQ>(takeSeat);
}

}  // namespace bxxl::practice
