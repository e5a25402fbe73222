#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// The player's arena block.
struct ArenaData_NET {
    std::string text1;
    std::string text2;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
};

// The player's arena entry state.
struct RoleEnterArenaData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
};

// One arena-top detail.
struct RoleArenaTopDetailData_NET {
    int32_t roleId = 0;
    std::string name;
    int32_t value3 = 0;
    std::string text4;
    int32_t value5 = 0;
    std::string text6;
    int64_t amount7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    int32_t value10 = 0;
};

// One row of the arena weekly top record.
struct ArenaTopRecordData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    std::string text9;
};

// One arena fight record of a role.
struct ArenaRoleRecordVOData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
};

// One local-ring (grab match) opponent.
struct LocalRingListData {
    int32_t roleId = 0;
    int32_t value2 = 0;
    std::string name;
    std::string text4;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int64_t amount8 = 0;
};

// The player's local-ring (grab match) state.
struct LocalRingRoleGrabVOData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
};

// One love-ranking row.
struct ELoveTopVOData_NET {
    int32_t value1 = 0;
    int32_t roleId = 0;
    std::string name;
    int32_t value4 = 0;
    std::string text5;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
};

// One hero-ranking detail.
struct RoleAchieveDetailData_NET {
    int32_t roleId = 0;
    std::string name;
    int32_t value3 = 0;
    std::string text4;
    int32_t value5 = 0;
    std::string text6;
    int64_t amount7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    int32_t value10 = 0;
};

}  // namespace bxxl
