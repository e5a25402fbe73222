#pragma once

#include "tools/server/role.h"

namespace bxxl::practice::world {

// A made-up fight: the role wins when its attack reaches the opponent's defence. Neither role changes.
FightResultData_NET fightResult(const Role& role, const Role& opponent);
// Gives the role the fight's silver, blood and experience, and counts the win or loss. True when it rose a level.
bool settleFight(Role& role, const FightResultData_NET& result);
// An opponent that is no player, such as a gate keeper.
Role guard(int32_t id, std::string name, int32_t attack, int32_t defence);

}  // namespace bxxl::practice::world
