#pragma once

#include <cstdint>
#include <string>

#include "protocol/field_types.h"

namespace bxxl {

// A player's recharge totals and related counters; also a row of the recharge ranking.
struct GetTotalChargeData_NET {
    int32_t value1 = 0;
    std::string text2;
    std::string text3;  // the player's name
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;  // score in the recharge ranking
    int32_t value8 = 0;
    int32_t value9 = 0;  // love value
    std::string text10;
    int32_t value11 = 0;
    int32_t value12 = 0;
    int32_t value13 = 0;  // 0 until the weekly love reward is collected
    int32_t value14 = 0;  // capacity of the points bag
    int32_t value15 = 0;  // points gained today
};

// One offer of the mystery shop.
struct PShopVOData_NET {
    int32_t slotId = 0;
    int32_t value2 = 0;  // kind: 1 item, 2 weapon
    std::string text3;   // item id in decimal, or weapon code
    int32_t value4 = 0;  // count on sale
    int32_t value5 = 0;
    int32_t value6 = 0;  // price
    int32_t value7 = 0;  // currency: 1 points, 2 silver, 3 gold
    int32_t value8 = 0;  // non-zero if sold out
};

// The player's progress in the gift-pack activities.
struct RoleHortationVOData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;  // value3 to value6: the tier of each of the first four activities
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;  // seconds online, for the timed tiers
    int32_t value8 = 0;
    int32_t value9 = 0;  // value9 to value15: the fifth activity's tier flags
    int32_t value10 = 0;
    int32_t value11 = 0;
    int32_t value12 = 0;
    int32_t value13 = 0;
    int32_t value14 = 0;
    int32_t value15 = 0;
    int32_t value16 = 0;  // value16 to value20: the sixth activity's tier flags
    int32_t value17 = 0;
    int32_t value18 = 0;
    int32_t value19 = 0;
    int32_t value20 = 0;
};

// The worships that the player has used.
struct RoleGodData_NET {
    int32_t value1 = 0;  // role id
    int32_t value2 = 0;  // small
    int32_t value3 = 0;  // big
    int32_t value4 = 0;  // god worship
};

// The player's VIP state.
struct ROLE_VipData_NET {
    int32_t roleId = 0;
    int32_t vipPoints = 0;
    int32_t vipLevel = 0;  // 0 for no VIP
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;  // energy left for the idle auto-fight
    std::string text7;
    int32_t value8 = 0;
    int32_t value9 = 0;
};

// One entry of the player's reward list.
struct RoleHors_NET {
    int32_t entryId = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;   // reward codes between commas: "it" and an item id, or "we" and a weapon code
    std::string text5;   // description
    int32_t value6 = 0;  // state: 1 waiting, 2 collected
    ClientOnly<std::string> iconPath;
};

// One current activity.
struct MainMenuActivityData_NET {
    int32_t actId = 0;
    std::string name;
    std::string text3;  // content
    std::string text4;  // start time
    std::string text5;  // end time
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;  // days left
};

}  // namespace bxxl
