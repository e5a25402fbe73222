#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message_id.h"
#include "protocol/pastime_records.h"

namespace bxxl {

// Buy one unit of a business.
struct pt_ROLE_BuyBusiness_REQ {
    MessageId id = 0x0105;
    int32_t roleId = 0;
    int32_t businessId = 0;
};

// Sell one unit of a business.
struct pt_ROLE_SellBusiness_REQ {
    MessageId id = 0x0107;
    int32_t roleId = 0;
    int32_t businessId = 0;
};

// Collect (own) or steal (friend's) protection fees.
struct pt_ROLE_GainBusiness_REQ {
    MessageId id = 0x0109;
    int32_t roleId = 0;
    int32_t ownerId = 0;
    int32_t businessId = 0;
};

// The player's businesses.
struct pt_ROLE_GetBusiness_REQ {
    MessageId id = 0x0111;
    int32_t roleId = 0;
};

// Place dice bets, one entry per betting area with a stake.
struct pt_ROLE_BetData_REQ {
    MessageId id = 0x0151;
    int32_t roleId = 0;
    std::vector<BetData_NET> bets;
};

// The bath seat list.
struct pt_ROLE_BathRoomGet_REQ {
    MessageId id = 0x0153;
    int32_t roleId = 0;
};

// Take a bath seat.
struct pt_ROLE_BathRoomEnter_REQ {
    MessageId id = 0x0155;
    int32_t roleId = 0;
    int32_t seat = 0;
    std::string name;    // the player's own
    int32_t value4 = 0;  // always 0
};

// One free roulette spin.
struct pt_ROLE_Roulette_REQ {
    MessageId id = 0x0197;
    int32_t roleId = 0;
    int32_t spin = 0;
};

// The player's active bonus multipliers.
struct pt_ROLE_GetAdditive_REQ {
    MessageId id = 0x0203;
    int32_t roleId = 0;
};

// One roulette spin paid with points.
struct pt_ROLE_RouletteScore_REQ {
    MessageId id = 0x0243;
    int32_t roleId = 0;
    int32_t spin = 0;
};

// Ten roulette spins paid with points.
struct pt_ROLE_RouletteScore2_REQ {
    MessageId id = 0x0261;
    int32_t roleId = 0;
};

// Enlarge the points bag by 100 for 100 yuanbao.
struct pt_ROLE_AddStealScoreLimit_REQ {
    MessageId id = 0x0265;
    int32_t roleId = 0;
};

// The player's wooden-man proficiencies.
struct pt_ROLE_GetChump_REQ {
    MessageId id = 0x0309;
    int32_t roleId = 0;
};

// Train once at a wooden-man slot.
struct pt_ROLE_StudyChump_REQ {
    MessageId id = 0x0311;
    int32_t roleId = 0;
    int32_t slotId = 0;
};

// Cloud-attic seats.
struct pt_ROLE_LoftGet_REQ {
    MessageId id = 0x0401;
    int32_t roleId = 0;
};

// Take or attack a cloud-attic seat.
struct pt_ROLE_LoftEnterRoom_REQ {
    MessageId id = 0x0403;
    int32_t roleId = 0;
    int32_t seat = 0;
};

// Gold-attic seats of all floors.
struct pt_ROLE_GoldLoftGet_REQ {
    MessageId id = 0x0405;
    int32_t roleId = 0;
};

// Take or attack a gold-attic seat.
struct pt_ROLE_GoldLoftEnterRoom_REQ {
    MessageId id = 0x0407;
    int32_t roleId = 0;
    int32_t seat = 0;
};

// Deal with a thief.
struct pt_ROLE_CatchChief_REQ {
    MessageId id = 0x0413;
    int32_t roleId = 0;
    int32_t thiefId = 0;
    int32_t decision = 0;  // 1 catch, 2 let go
};

// Open hands.
struct pt_ROLE_RockPSGet_REQ {
    MessageId id = 0x0551;
    int32_t roleId = 0;
    int32_t start = 0;
    int32_t count = 0;
};

// Post a hand.
struct pt_ROLE_RockPSAdd_REQ {
    MessageId id = 0x0553;
    int32_t roleId = 0;
    int32_t stake = 0;
    int32_t hand = 0;
};

// Answer an open hand.
struct pt_ROLE_RockPSGuess_REQ {
    MessageId id = 0x0555;
    int32_t handRoleId = 0;  // the poster
    int32_t handId = 0;
    int32_t hand = 0;
};

// The player's guess-fist records.
struct pt_ROLE_RPSRecordGet_REQ {
    MessageId id = 0x0557;
    int32_t roleId = 0;
};

// Wooden-man practice. The server has no id for it.
struct pt_ROLE_PuppetPractive_REQ {
    MessageId id = noMessageId;
    int32_t roleId = 0;
    int32_t value2 = 0;
};

}  // namespace bxxl
