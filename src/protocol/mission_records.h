#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// The player's progress in one mission.
struct RoleMissionData_NET {
    int32_t value1 = 0;
    std::string missionId;
    int32_t value3 = 0;
    int32_t value4 = 0;
};

// One of the player's bonus missions.
struct RoleBonusMissionData_NET {
    int32_t value1 = 0;
    int32_t missionId = 0;
    int32_t state = 0;
};

// One entry of the wanted (bounty) list: the entry id that a bounty fight names, the wanted player's role id, name and
// the 64-bit bounty in silver.
struct Criminal_NET {
    int32_t entryId = 0;
    int32_t roleId = 0;
    std::string name;
    int64_t bounty = 0;
};

// The player's progress in one daily task.
struct RoleDayMission_NET {
    int32_t value1 = 0;
    int32_t taskId = 0;
    int32_t progress = 0;
    int32_t state = 0;
};

// The player's mine clean-up (cleansing) state.
struct RoleCleanUp_NET {
    int32_t value1 = 0;
    int32_t state = 0;
    std::string missionId;
    int32_t sweepCount = 0;
    int32_t secondsLeft = 0;
    std::string text6;
    int32_t weaponCount = 0;
};

// One weapon id and count gained by mine clean-up.
struct CleanWeapon_NET {
    std::string weaponCode;
    int32_t count = 0;
};

// The player's copy (dungeon) entry state.
struct RoleEnterCopyFightData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t attemptsLeft = 0;
    int32_t attemptsPerDay = 0;
    int32_t buyPrice = 0;
    int32_t buyAmount = 0;
};

// One enemy of a copy (dungeon) fight.
struct EnemyCopyFightData_NET {
    int32_t value1 = 0;
    std::string name;
    int32_t attack = 0;
    int32_t defence = 0;
};

// The player's recruit-copy state.
struct RecruitRoleData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
};

}  // namespace bxxl
