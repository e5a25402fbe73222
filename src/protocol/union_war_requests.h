#pragma once

#include <cstdint>

#include "protocol/message_id.h"

namespace bxxl {

// Group-war schedule and phase.
struct pt_GroupWar_GetConfig_REQ {
    MessageId id = 0x2101;
    int32_t roleId = 0;
};

// Sign the union up for the next war (leader).
struct pt_GroupWar_SignUp_REQ {
    MessageId id = 0x2103;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Enter the running union war as a member.
struct pt_GroupWar_MemberSignUp_REQ {
    MessageId id = 0x2105;
    int32_t roleId = 0;
};

// Group-war detail of the player's union.
struct pt_GroupWar_GetDetail_REQ {
    MessageId id = 0x2107;
    int32_t roleId = 0;
};

// Challenge the current opponent union in the war.
struct pt_GroupWar_Fight_REQ {
    MessageId id = 0x2109;
    int32_t roleId = 0;
};

// Refresh own qi and the timetable during the war.
struct pt_GroupWar_Renew_REQ {
    MessageId id = 0x2111;
    int32_t roleId = 0;
};

// Union ranking of the war, first union tab.
struct pt_GroupWar_GroupTop_REQ {
    MessageId id = 0x2113;
    int32_t roleId = 0;
};

// Personal ranking of the war, first personal tab.
struct pt_GroupWar_MemberTop_REQ {
    MessageId id = 0x2115;
    int32_t roleId = 0;
};

// Detail of one union in the war's union ranking.
struct pt_GroupWar_GroupTopDetail_REQ {
    MessageId id = 0x2117;
    int32_t unionId = 0;
};

// Detail of one member in the union-war member ranking.
struct pt_GroupWar_MemberTopDetail_REQ {
    MessageId id = 0x2119;
    int32_t targetRoleId = 0;
};

// Pay 100 yuanbao so that this war round's points count 2-5 times.
struct pt_GroupWar_BuyNScore_REQ {
    MessageId id = 0x2121;
    int32_t roleId = 0;
};

// Buy 5 qi for the union war.
struct pt_GroupWar_BuyStamina_REQ {
    MessageId id = 0x2123;
    int32_t roleId = 0;
};

// Ranking of the second union tab.
struct pt_GroupWar_InPreTop_REQ {
    MessageId id = 0x2125;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Ranking of the second personal tab.
struct pt_GroupWar_InMonthTop_REQ {
    MessageId id = 0x2127;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

}  // namespace bxxl
