#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// The player's role record.
struct RoleData_NET {
    int32_t roleId = 0;
    std::string headKey;
    std::string nickname;
    int32_t value4 = 0;
    int32_t guideStage = 0;
    int32_t faction = 0;
    std::string headPicture;
    int32_t level = 0;
    int64_t silver = 0;
    int32_t exp = 0;
    int32_t expMax = 0;
    int32_t bloodMax = 0;
    int32_t energyMax = 0;
    int32_t qiMax = 0;
    int32_t blood = 0;
    int32_t energy = 0;
    int32_t qi = 0;
    int32_t fightPower = 0;
    int32_t pointValue1 = 0;
    int32_t pointValue2 = 0;
    int32_t pointValue3 = 0;
    int32_t pointValue4 = 0;
    int32_t pointValue5 = 0;
    int32_t freePoints = 0;
    int64_t amount25 = 0;
    int32_t bloodCountdown = 0;
    int32_t energyCountdown = 0;
    int32_t qiCountdown = 0;
    int32_t businessCountdown = 0;
    int32_t currentMap = 0;
    int32_t mapProgress = 0;
    std::string titleText;
    int32_t gold = 0;
    int32_t score = 0;
};

// The player's combat attributes.
struct RoleAttack_NET {
    int32_t value1 = 0;
    int64_t amount2 = 0;
    int64_t amount3 = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    float rate6 = 0;
    float rate7 = 0;
    float rate8 = 0;
    float rate9 = 0;
    float rate10 = 0;
    int32_t value11 = 0;
    int32_t value12 = 0;
    int32_t friendCount = 0;
    int32_t unionId = 0;
    int32_t value15 = 0;
    int32_t value16 = 0;
    int32_t value17 = 0;
    int32_t value18 = 0;
};

// One item the player owns.
struct RoleItemData_NET {
    int32_t value1 = 0;
    int32_t itemId = 0;
    int32_t value3 = 0;
    int32_t count = 0;
};

// One weapon the player owns.
struct RoleWeaponData_NET {
    int32_t value1 = 0;
    std::string weaponCode;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
};

// The player's titles.
struct RoleTitleData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    int32_t value10 = 0;
};

// One skill study record line.
struct RoleSkillRecordData_NET {
    int32_t value1 = 0;
    std::string text2;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
};

// One skill the player knows.
struct RoleSkillData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t skillId = 0;
    int32_t value4 = 0;
    int64_t amount5 = 0;
    int64_t amount6 = 0;
    int64_t amount7 = 0;
};

// A skill study result.
struct RoleSkillRecordResultData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
};

}  // namespace bxxl
