#pragma once

#include <cstdint>
#include <string>

#include "protocol/field_types.h"

namespace bxxl {

// The player's progress in one mission.
struct RoleMissionData_NET {
    int32_t value1 = 0;
    std::string missionId;
    int32_t value3 = 0;
    int32_t value4 = 0;
};

// The player's state in one bonus mission.
struct RoleBonusMissionData_NET {
    int32_t value1 = 0;
    int32_t missionId = 0;
    int32_t state = 0;  // 1 done
};

// One entry of the bounty list.
struct Criminal_NET {
    int32_t entryId = 0;  // what a bounty fight names
    int32_t roleId = 0;   // the wanted player
    std::string name;
    int64_t bounty = 0;  // in silver
};

// The player's progress in one routine task.
struct RoleDayMission_NET {
    int32_t value1 = 0;
    int32_t taskId = 0;
    int32_t progress = 0;
    int32_t state = 0;  // 0 running, otherwise finished
};

// One drop of a sweep.
struct CleanWeapon_NET {
    std::string weaponCode;  // or an item id in decimal
    int32_t count = 0;
};

// The state of the player's sweep.
struct RoleCleanUp_NET {
    int32_t value1 = 0;
    int32_t state = 0;  // 0 idle, 1 running, 2 finished
    std::string missionId;
    int32_t sweepCount = 0;
    int32_t secondsLeft = 0;
    std::string text6;
    CountedList<CleanWeapon_NET> weapons;
};

// The player's attempts at the copy.
struct RoleEnterCopyFightData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t attemptsLeft = 0;
    int32_t attemptsPerDay = 0;
    int32_t buyPrice = 0;
    int32_t buyAmount = 0;
};

// The guard of the copy.
struct EnemyCopyFightData_NET {
    int32_t value1 = 0;
    std::string name;
    int32_t attack = 0;
    int32_t defence = 0;
};

// The player's state at one gate.
struct RecruitRoleData {
    int32_t value1 = 0;
    int32_t value2 = 0;  // gate id
    int32_t value3 = 0;  // map level
    int32_t value4 = 0;  // state: 1 beaten
    int32_t value5 = 0;  // 1 if tax is waiting
};

}  // namespace bxxl
