#pragma once

#include <cstdint>
#include <string>

#include "protocol/message_id.h"

namespace bxxl {

// Found a union.
struct pt_Group_Create_REQ {
    MessageId id = 0x2001;
    int32_t roleId = 0;
    std::string name;
};

// Rename the union (100 yuanbao).
struct pt_Group_SetName_REQ {
    MessageId id = 0x2003;
    int32_t roleId = 0;
    int32_t unionId = 0;
    std::string name;
};

// Set the union notice (leader).
struct pt_Group_SetNotice_REQ {
    MessageId id = 0x2005;
    int32_t roleId = 0;
    int32_t unionId = 0;
    std::string notice;
};

// Set the union's contribution limit.
struct pt_Group_SetOfferLimit_REQ {
    MessageId id = 0x2007;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t limit = 0;
};

// Member list.
struct pt_Group_GetMembers_REQ {
    MessageId id = 0x2009;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t order = 0;
};

// One page of the list of all unions.
struct pt_Group_GetAll_REQ {
    MessageId id = 0x2011;
    int32_t roleId = 0;
    int32_t start = 0;
    int32_t count = 0;
};

// Details of the own union.
struct pt_Group_Get_REQ {
    MessageId id = 0x2013;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Expel a member.
struct pt_Group_OutMembers_REQ {
    MessageId id = 0x2015;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t memberId = 0;
};

// Appoint a member vice leader.
struct pt_Group_SetVice_REQ {
    MessageId id = 0x2017;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t memberId = 0;
};

// Demote a vice leader to member.
struct pt_Group_CancelVice_REQ {
    MessageId id = 0x2019;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t memberId = 0;
};

// Apply to join a union.
struct pt_Group_AddApplys_REQ {
    MessageId id = 0x2021;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Pending applications of the union (leader and vice).
struct pt_Group_GetApplys_REQ {
    MessageId id = 0x2023;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Answer an application.
struct pt_Group_DealApply_REQ {
    MessageId id = 0x2025;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t applicationKey = 0;
    int32_t decision = 0;  // 1 agree, 2 refuse
};

// Union news.
struct pt_Group_GetMessage_REQ {
    MessageId id = 0x2027;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Start or claim a union mission.
struct pt_Group_DealMission_REQ {
    MessageId id = 0x2031;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t missionId = 0;
};

// Union formations and their members.
struct pt_Group_GetSkill_REQ {
    MessageId id = 0x2033;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Join a formation.
struct pt_Group_StudySkill_REQ {
    MessageId id = 0x2035;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t formationId = 0;
};

// One member's detail for the member list.
struct pt_Group_GetMemberDetail_REQ {
    MessageId id = 0x2039;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t memberId = 0;
};

// Leave the union.
struct pt_Group_ExitGroup_REQ {
    MessageId id = 0x2041;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Union chat history.
struct pt_Group_GroupGetChat_REQ {
    MessageId id = 0x2043;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Send a union-chat line.
struct pt_Group_GroupChat_REQ {
    MessageId id = 0x2045;
    int32_t roleId = 0;
    int32_t unionId = 0;
    std::string text;
};

// Claim the union's daily bonus money.
struct pt_Group_GetHortation_REQ {
    MessageId id = 0x2047;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Dissolve the union (leader).
struct pt_Group_Dissolve_REQ {
    MessageId id = 0x2049;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Asks for a union reward.
struct pt_Group_GetWHortation_REQ {
    MessageId id = 0x2051;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Hand the union leadership to a member (100 yuanbao).
struct pt_Group_Transfer_REQ {
    MessageId id = 0x2053;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t memberId = 0;
};

// Union missions.
struct pt_Group_GetMission_REQ {
    MessageId id = 0x2055;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Summon a helper into a formation for 10 yuanbao.
struct pt_Group_SkillSummon_REQ {
    MessageId id = 0x2057;
    int32_t roleId = 0;
    int32_t unionId = 0;
    int32_t formationId = 0;
};

// Claim the leader's daily share of the members' contribution.
struct pt_Group_GetHortationOffer_REQ {
    MessageId id = 0x2059;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Union storage.
struct pt_Group_GetStorage_REQ {
    MessageId id = 0x2081;
    int32_t roleId = 0;
    int32_t unionId = 0;
};

// Change a storage entry's price.
struct pt_Group_StorageSetPrice_REQ {
    MessageId id = 0x2083;
    int32_t roleId = 0;
    int32_t unionId = 0;
    std::string entryId;  // the entry's key (its text2)
    int32_t price = 0;
};

// Claim a storage entry for contribution.
struct pt_Group_StorageExchange_REQ {
    MessageId id = 0x2085;
    int32_t roleId = 0;
    int32_t unionId = 0;
    std::string entryId;  // the entry's key (its text2)
};

}  // namespace bxxl
