#pragma once

#include <cstdint>

#include "protocol/boss_team_records.h"

// What the boss screens share.
namespace bxxl {

// A boss that the table lacks has no name and no picture.
CarbonTeamNpcVOData_NET findBoss(int32_t npcId);

// Asks for one of the reward boxes that beaten bosses leave.
void collectBossBox();

}  // namespace bxxl
