#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// A role: the player's own, or another player's on the detail screen.
struct RoleData_NET {
    int32_t roleId = 0;
    std::string headKey;  // key of the uploaded head picture, "0" for none
    std::string nickname;
    int32_t value4 = 0;       // sex: 0 undetermined, 1 male, otherwise female
    int32_t guideStage = 0;   // the saved guide step; 0 until a school is chosen
    int32_t faction = 0;      // the school, 1 to 6
    std::string headPicture;  // built-in picture under Weapon/, unless empty or "0"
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
    int32_t pointValue1 = 0;  // the five rows of the attribute points
    int32_t pointValue2 = 0;
    int32_t pointValue3 = 0;
    int32_t pointValue4 = 0;
    int32_t pointValue5 = 0;
    int32_t freePoints = 0;
    int64_t amount25 = 0;        // wallet
    int32_t bloodCountdown = 0;  // the countdowns are in seconds
    int32_t energyCountdown = 0;
    int32_t qiCountdown = 0;
    int32_t businessCountdown = 0;
    int32_t currentMap = 0;
    int32_t mapProgress = 0;  // the highest map reached
    std::string titleText;    // follows the school's name in the shown title
    int32_t gold = 0;
    int32_t score = 0;
};

// A role's combat attributes.
struct RoleAttack_NET {
    int32_t value1 = 0;
    int64_t amount2 = 0;  // business income
    int64_t amount3 = 0;  // weapon upkeep
    int32_t attack = 0;
    int32_t defence = 0;
    float rate6 = 0;      // kung-fu bonus; the rates are fractions
    float rate7 = 0;      // strong-attack chance
    float rate8 = 0;      // dodge chance
    float rate9 = 0;      // ignore-attack chance
    float rate10 = 0;     // ignore-defence chance
    int32_t value11 = 0;  // wins
    int32_t value12 = 0;  // losses
    int32_t friendCount = 0;
    int32_t unionId = 0;  // 0 for none
    int32_t value15 = 0;
    int32_t value16 = 0;
    int32_t value17 = 0;
    int32_t value18 = 0;
};

// One entry of the bag.
struct RoleItemData_NET {
    int32_t value1 = 0;  // the owner's role id
    int32_t itemId = 0;
    int32_t value3 = 0;  // the item's type
    int32_t count = 0;   // the new total, not a change
};

// One kind of weapon that the player owns.
struct RoleWeaponData_NET {
    int32_t value1 = 0;  // the owner's role id
    std::string weaponCode;
    int32_t value3 = 0;  // type: 1 attack, 2 defence, 3 divine beast
    int32_t value4 = 0;  // ordering value
    int32_t value5 = 0;  // owned count
    int32_t value6 = 0;  // equipped count
    int32_t value7 = 0;  // forging level
};

// The level reached in each of the nine kinds of title, 0 for none.
struct RoleTitleData_NET {
    int32_t value1 = 0;   // no title: the kinds start at value2
    int32_t value2 = 0;   // level
    int32_t value3 = 0;   // weapon
    int32_t value4 = 0;   // fight
    int32_t value5 = 0;   // mission
    int32_t value6 = 0;   // money
    int32_t value7 = 0;   // skill
    int32_t value8 = 0;   // business
    int32_t value9 = 0;   // hit
    int32_t value10 = 0;  // the ninth kind
};

// How often one player trained a skill for another.
struct RoleSkillRecordData_NET {
    int32_t value1 = 0;  // the trainer's role id
    std::string text2;   // the trainer's name
    int32_t value3 = 0;  // the trained player's role id
    int32_t value4 = 0;  // skill id
    int32_t value5 = 0;  // trainings
};

// A player's progress in one skill.
struct RoleSkillData_NET {
    int32_t value1 = 0;
    int32_t skillId = 0;
    int32_t layer = 0;    // 0 to 19, shown plus one
    int32_t value4 = 0;   // highest layer open
    int64_t amount5 = 0;  // progress
    int64_t amount6 = 0;  // progress needed
    int64_t amount7 = 0;  // cost factor
};

// Whether a friend's skill can be trained.
struct RoleSkillRecordResultData_NET {
    int32_t value1 = 0;  // skill id
    int32_t value2 = 0;  // state: 2 locked by level, 5 weapon missing, 6 trainable
};

}  // namespace bxxl
