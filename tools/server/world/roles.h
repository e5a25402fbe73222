#pragma once

#include <vector>

#include "tools/server/role.h"

// The people of the made-up world. All of them are roles of the server, so Server::findRole knows each.
namespace bxxl::practice::world {

namespace RoleId {
inline constexpr int32_t Veteran = 1001;        // 云中鹤: leads a union, has a partner, and everything is unlocked
inline constexpr int32_t SecondVeteran = 1002;  // 柳如烟: as far on, with other values, no union and no partner
inline constexpr int32_t SparringPartner =
    1;                                        // the ids 1 to 6 are weak enough for a newcomer, and show a school's icon
inline constexpr int32_t FirstPlayer = 2001;  // 24 of them, the strongest first
inline constexpr int32_t VeteransPartner = 2004;
}  // namespace RoleId

// A role that has yet to choose its school and its name.
Role newcomer(int32_t roleId);
Role veteran();
Role secondVeteran();
// The thirty whom nobody plays, the strongest first.
std::vector<Role> otherPlayers();
const std::vector<int32_t>& otherPlayerIds();

// The rows that lists show of a role.
RoleSimpleDetailData_NET simpleDetail(const Role& role);
RoleAchieveDetailData_NET achieveDetail(const Role& role);
RoleArenaTopDetailData_NET arenaDetail(const Role& role);

}  // namespace bxxl::practice::world
