#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// One total-recharge reward entry.
struct GetTotalChargeData_NET {
    int32_t value1 = 0;
    std::string text2;
    std::string text3;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    std::string text10;
    int32_t value11 = 0;
    int32_t value12 = 0;
    int32_t value13 = 0;
    int32_t value14 = 0;
    int32_t value15 = 0;
};

// One mystery-shop goods entry.
struct PShopVOData_NET {
    int32_t slotId = 0;
    int32_t value2 = 0;
    std::string text3;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
};

// The player's reward state.
struct RoleHortationVOData {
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
    int32_t value11 = 0;
    int32_t value12 = 0;
    int32_t value13 = 0;
    int32_t value14 = 0;
    int32_t value15 = 0;
    int32_t value16 = 0;
    int32_t value17 = 0;
    int32_t value18 = 0;
    int32_t value19 = 0;
    int32_t value20 = 0;
};

// The player's god-worship state.
struct RoleGodData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
};

// The player's VIP state.
struct ROLE_VipData_NET {
    int32_t roleId = 0;
    int32_t vipLevel = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    std::string text7;
    int32_t value8 = 0;
    int32_t value9 = 0;
};

// One reward entry of the player's reward list.
struct RoleHors_NET {
    int32_t entryId = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
    int32_t value6 = 0;
};

// One main-menu activity entry.
struct MainMenuActivityData_NET {
    int32_t actId = 0;
    std::string name;
    std::string text3;
    std::string text4;
    std::string text5;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
};

}  // namespace bxxl
