#pragma once

#include <map>
#include <string>

#include "protocol/records.h"
#include "tools/server/feature_states.h"

namespace bxxl::practice {

// A player's character: what several features share, and each feature's own state().
class Role : public FeatureStates {
public:
    int32_t id() const { return data.roleId; }

    RoleData_NET data;
    RoleAttack_NET attack;
    std::map<int32_t, RoleItemData_NET> items;          // by item id
    std::map<std::string, RoleWeaponData_NET> weapons;  // by weapon code
};

}  // namespace bxxl::practice
