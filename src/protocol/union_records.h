#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// A union's summary.
struct UnionItemSimpleData_NET {
    int32_t unionId = 0;
    std::string name;
    int32_t value3 = 0;  // level
    int32_t value4 = 0;  // the leader's role id
    std::string text5;   // the leader's head key
    std::string text6;   // the leader's name
    float rate7 = 0;     // attack and defence bonus, a fraction
    float rate8 = 0;     // activity in per cent
};

// A union's detail.
struct UnionDetailData_NET {
    int32_t unionId = 0;
    std::string name;
    int32_t value3 = 0;   // level
    int32_t value4 = 0;   // the leader's role id
    std::string text5;    // the leader's head key
    std::string text6;    // the leader's name
    int32_t value7 = 0;   // member count
    int32_t value8 = 0;   // the second count beside it
    int64_t amount9 = 0;  // funds
    int32_t value10 = 0;  // offer limit
    int32_t value11 = 0;  // highest offer limit
    float rate12 = 0;     // attack and defence bonus, a fraction
    float rate13 = 0;     // activity in per cent
    std::string notice;
    std::string noticeTime;
    std::string text16;
    int64_t amount17 = 0;  // daily bonus
    int32_t value18 = 0;   // average level
    int64_t amount19 = 0;
    int32_t value20 = 0;  // contribution reward
};

// One union member.
struct UnionMemberData_NET {
    int32_t unionId = 0;  // 0 if the role is no member
    int32_t roleId = 0;
    std::string headKey;
    std::string name;
    int32_t value5 = 0;  // contribution
    int32_t value6 = 0;  // highest contribution
    int32_t value7 = 0;  // post: 0 member, 1 vice leader, 2 leader
    std::string text8;   // join time
    std::string text9;   // last login
};

// One application to join the union.
struct ApplySimpleData_NET {
    int32_t applicationKey = 0;  // what pt_Group_DealApply_REQ names
    int32_t roleId = 0;
};

// One entry of the member list.
struct UnionMemberSimpleData_NET {
    int32_t value1 = 0;
    int32_t roleId = 0;
};

// The union's progress in one mission.
struct RoleGroupMissionData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t missionId = 0;
    int32_t value4 = 0;  // progress; 1 is done
};

// One member standing in a formation.
struct RoleGroupSkillData_NET {
    int32_t value1 = 0;  // role id; 1 marks the summoned helper
    std::string text2;   // name
    std::string text3;   // head key
    int32_t value4 = 0;  // count
};

// One entry of the union's storage.
struct GroupStorageItemVoData_NET {
    int32_t entryId = 0;
    std::string text2;   // the key that requests name: weapon code, or item id in decimal
    std::string text3;   // name
    int32_t value4 = 0;  // count
    int32_t price = 0;   // in contribution
    std::string text6;   // a weapon's description
    std::string text7;
};

// The union's state in one formation.
struct UnionSkillData_NET {
    int32_t value1 = 0;
    int32_t formationId = 0;
    int32_t value3 = 0;  // members joined
    int32_t value4 = 0;
    int32_t value5 = 0;  // proficiency
    int32_t value6 = 0;
    float rate7 = 0;  // attack and defence bonus, a fraction
};

// One line of the union's news.
struct GroupMessage_NET {
    int32_t value1 = 0;  // message id
    int32_t value2 = 0;
    int32_t value3 = 0;  // the sender's role id
    std::string text4;   // the sender's head key
    std::string text5;   // the sender's name
    std::string text6;   // the text
    std::string text7;   // the time
};

// One union chat line.
struct GroupChatData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;  // the sender's role id
    std::string text4;   // the sender's head key
    std::string text5;   // the sender's name
    std::string text6;   // the text
    std::string text7;   // the time
};

}  // namespace bxxl
