#pragma once

#include <map>
#include <string>

#include "protocol/records.h"
#include "tools/server/feature_states.h"

namespace bxxl::practice {

// A player's character: what several features share, and each feature's own state().
// Whatever takes or spends returns false, and changes nothing, when the role has too little.
class Role : public FeatureStates {
public:
    int32_t id() const { return data.roleId; }

    // The record that an answer carries; its count is 0 when the role has none.
    RoleItemData_NET item(int32_t itemId) const;
    RoleItemData_NET giveItem(int32_t itemId, int32_t count = 1);
    bool takeItem(int32_t itemId, int32_t count = 1);

    // The first copy of a weapon is equipped, and adds to attack and defence.
    RoleWeaponData_NET weapon(const std::string& code) const;
    RoleWeaponData_NET giveWeapon(const std::string& code, int32_t count = 1);
    bool takeWeapon(const std::string& code, int32_t count = 1);

    // The amount may be negative. The value stays between 0 and its maximum.
    void giveSilver(int64_t amount);
    void giveGold(int32_t amount);
    void giveScore(int32_t amount);
    void giveBlood(int32_t amount);
    void giveEnergy(int32_t amount);
    void giveQi(int32_t amount);

    bool spendSilver(int64_t amount);
    bool spendGold(int32_t amount);
    bool spendScore(int32_t amount);
    bool spendEnergy(int32_t amount);
    bool spendQi(int32_t amount);

    // True when the role rose a level, which brings attribute points.
    bool giveExp(int32_t amount);
    static int32_t expToLeave(int32_t level) { return 10 * level; }

    RoleData_NET data;
    RoleAttack_NET attack;
    RoleTitleData_NET title;
    std::map<int32_t, RoleItemData_NET> items;           // by item id
    std::map<std::string, RoleWeaponData_NET> weapons;   // by weapon code
    std::map<int32_t, RoleSkillData_NET> skills;         // by skill id
    std::map<int32_t, RoleBusinessData_NET> businesses;  // by business id
    ROLE_FereGet_Data_NET partner;                       // no name: no partner
    int32_t unionPost = 0;                               // in the union attack.unionId
    int32_t contribution = 0;

private:
    void setWeaponCount(const std::string& code, int32_t count);
};

}  // namespace bxxl::practice
