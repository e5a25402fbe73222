#pragma once

#include <cstdint>

#include "protocol/message_id.h"

namespace bxxl {

// Buy one shop good.
struct pt_ROLE_BuyItem_REQ {
    MessageId id = 0x0195;
    int32_t roleId = 0;
    int32_t goodsId = 0;
};

// Gift-pack activity progress.
struct pt_ROLE_GetHortation_REQ {
    MessageId id = 0x0235;
    int32_t roleId = 0;
};

// Collect a gift-pack activity reward.
struct pt_ROLE_GainHortation_REQ {
    MessageId id = 0x0237;
    int32_t roleId = 0;
    int32_t groupId = 0;
    int32_t tier = 0;
};

// Asks for the player's god-worship state.
struct pt_ROLE_GetGods_REQ {
    MessageId id = 0x0239;
    int32_t roleId = 0;
};

// Worship a god.
struct pt_ROLE_GainGods_REQ {
    MessageId id = 0x0241;
    int32_t roleId = 0;
    int32_t kind = 0;
};

// Mystery-shop goods and refresh countdown.
struct pt_ROLE_GetPShop_REQ {
    MessageId id = 0x0247;
    int32_t roleId = 0;
};

// Paid refresh of the mystery shop.
struct pt_ROLE_PShopRefresh_REQ {
    MessageId id = 0x0249;
    int32_t roleId = 0;
};

// Buy a mystery-shop slot (sent by the item and weapon popups).
struct pt_ROLE_PShopBuy_REQ {
    MessageId id = 0x0251;
    int32_t roleId = 0;
    int32_t slotId = 0;
};

// The player's VIP record.
struct pt_ROLE_GetRoleVip_REQ {
    MessageId id = 0x0267;
    int32_t roleId = 0;
};

// Start VIP idle auto-fight.
struct pt_ROLE_PreHold_REQ {
    MessageId id = 0x0269;
    int32_t roleId = 0;
};

// Collect the VIP gift of a level.
struct pt_ROLE_GainVipHor_REQ {
    MessageId id = 0x0271;
    int32_t roleId = 0;
    int32_t vipLevel = 0;
};

// Asks for the player's reward list.
struct pt_ROLE_GetHorsList_REQ {
    MessageId id = 0x0283;
    int32_t roleId = 0;
};

// Collect one reward-list entry.
struct pt_ROLE_GainHorsOne_REQ {
    MessageId id = 0x0285;
    int32_t roleId = 0;
    int32_t entryId = 0;
};

// Collect all reward-list entries.
struct pt_ROLE_GainHorsAll_REQ {
    MessageId id = 0x0287;
    int32_t roleId = 0;
};

// Asks for the main-menu activities.
struct pt_Activity_Get_REQ {
    MessageId id = 0x0501;
    int32_t roleId = 0;
};

// The player's recharge totals.
struct pt_ROLE_GetTotalCharge_REQ {
    MessageId id = 0x0903;
    int32_t roleId = 0;
};

// Collect the recharge reward.
struct pt_ROLE_GetChargeHor_REQ {
    MessageId id = 0x0905;
    int32_t roleId = 0;
};

// The recharge ranking.
struct pt_ROLE_GetCLoveTop_REQ {
    MessageId id = 0x0907;
    int32_t roleId = 0;
};

}  // namespace bxxl
