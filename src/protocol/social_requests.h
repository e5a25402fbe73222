#pragma once

#include <cstdint>
#include <string>

#include "protocol/message_id.h"

namespace bxxl {

// Add a friend.
struct pt_ROLE_FriendsAdd_REQ {
    MessageId id = 0x0133;
    int32_t roleId = 0;
    int32_t targetRoleId = 0;
};

// Delete a friend.
struct pt_ROLE_FriendsDel_REQ {
    MessageId id = 0x0135;
    int32_t roleId = 0;
    int32_t friendId = 0;
};

// A page of the friend list.
struct pt_ROLE_FriendsGetList_REQ {
    MessageId id = 0x0139;
    int32_t roleId = 0;
    int32_t start = 0;
    int32_t count = 0;
};

// The challenge list of opponents.
struct pt_ROLE_FightGetList_REQ {
    MessageId id = 0x0165;
    int32_t roleId = 0;
};

// Fight another player.
struct pt_ROLE_Fight_REQ {
    MessageId id = 0x0167;
    int32_t roleId = 0;
    int32_t targetRoleId = 0;
};

// A player's summary.
struct pt_ROLE_FightGetDetail_REQ {
    MessageId id = 0x0169;
    int32_t roleId = 0;
    int32_t targetRoleId = 0;
};

// Another player's full detail.
struct pt_ROLE_GetOtherRoleDetail_REQ {
    MessageId id = 0x0171;
    int32_t roleId = 0;
    int32_t targetRoleId = 0;
};

// Answer a friend request.
struct pt_ROLE_FriendsDealApply_REQ {
    MessageId id = 0x0173;
    int32_t roleId = 0;
    int32_t applicantId = 0;
    int32_t decision = 0;  // 1 agree, 2 refuse
};

// The role messages of the dynamic tab.
struct pt_ROLE_GetMessage_REQ {
    MessageId id = 0x0175;
    int32_t roleId = 0;
};

// The private-chat lines.
struct pt_ROLE_GetRoleChat_REQ {
    MessageId id = 0x0177;
    int32_t roleId = 0;
};

// The world-chat lines.
struct pt_ROLE_GetGlobalChat_REQ {
    MessageId id = 0x0179;
    int32_t roleId = 0;
};

// Send a private line.
struct pt_ROLE_Chat_REQ {
    MessageId id = 0x0181;
    int32_t roleId = 0;
    int32_t targetRoleId = 0;
    std::string text;
};

// Send a world-chat (horn) line.
struct pt_ROLE_ChatGlobal_REQ {
    MessageId id = 0x0183;
    int32_t roleId = 0;
    std::string text;
};

// May the player be attacked now.
struct pt_ROLE_FightCheck_REQ {
    MessageId id = 0x0193;
    int32_t roleId = 0;
    int32_t targetRoleId = 0;
};

// Asks for the friend applications.
struct pt_ROLE_GetFriendsApply_REQ {
    MessageId id = 0x0205;
    int32_t roleId = 0;
};

// Mark a chat tab as read. It has no answer.
struct pt_ROLE_UpdateLook_REQ {
    MessageId id = 0x0207;
    int32_t roleId = 0;
    int32_t tab = 0;  // from 1
};

// The own GM questions and replies.
struct pt_ROLE_GetOnlineHelp_REQ {
    MessageId id = 0x0301;
    int32_t roleId = 0;
};

// Ask the GM a question.
struct pt_ROLE_AddOnlineHelp_REQ {
    MessageId id = 0x0303;
    int32_t roleId = 0;
    std::string text;
};

// Withdraw the question to the GM.
struct pt_ROLE_CancelOnlineHelp_REQ {
    MessageId id = 0x0305;
    int32_t roleId = 0;
};

// The big-event list.
struct pt_ROLE_GetShowMessage_REQ {
    MessageId id = 0x0337;
    int32_t roleId = 0;
};

// The marriage-contest cells.
struct pt_ROLE_ContestGet_REQ {
    MessageId id = 0x0661;
    int32_t roleId = 0;
};

// Open a marriage contest in a free cell.
struct pt_ROLE_ContestEnter_REQ {
    MessageId id = 0x0663;
    int32_t roleId = 0;
    int32_t cellId = 0;
};

// Challenge the holder of a contest cell.
struct pt_ROLE_ContestFight_REQ {
    MessageId id = 0x0665;
    int32_t roleId = 0;
    int32_t cellId = 0;
};

// A role's partner (spouse) data.
struct pt_ROLE_FereGet_REQ {
    MessageId id = 0x0667;
    int32_t roleId = 0;  // whose partner is wanted
};

// End the own marriage contest early.
struct pt_ROLE_ContestEnd_REQ {
    MessageId id = 0x0669;
    int32_t roleId = 0;
};

}  // namespace bxxl
