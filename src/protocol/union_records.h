#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// One union summary row.
struct UnionItemSimpleData_NET {
    int32_t unionId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::string text5;
    std::string text6;
    float rate7 = 0;
    float rate8 = 0;
};

// A union's detail.
struct UnionDetailData_NET {
    int32_t unionId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::string text5;
    std::string text6;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int64_t amount9 = 0;
    int32_t value10 = 0;
    int32_t value11 = 0;
    float rate12 = 0;
    float rate13 = 0;
    std::string text14;
    std::string notice;
    std::string text16;
    int64_t amount17 = 0;
    int32_t value18 = 0;
    int64_t amount19 = 0;
    int32_t value20 = 0;
};

// One union member.
struct UnionMemberData_NET {
    int32_t roleId = 0;
    int32_t unionId = 0;
    std::string name;
    std::string text4;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    std::string text8;
    std::string text9;
};

// One union join application.
struct ApplySimpleData_NET {
    int32_t roleId = 0;
    int32_t value2 = 0;
};

// One union member in short.
struct UnionMemberSimpleData_NET {
    int32_t roleId = 0;
    int32_t value2 = 0;
};

// The player's progress in one union mission.
struct RoleGroupMissionData_NET {
    int32_t value1 = 0;
    int32_t missionId = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
};

// One learnt union skill.
struct RoleGroupSkillData_NET {
    int32_t value1 = 0;
    std::string text2;
    std::string text3;
    int32_t value4 = 0;
};

// One union storage item.
struct GroupStorageItemVoData_NET {
    int32_t entryId = 0;
    std::string text2;
    std::string text3;
    int32_t value4 = 0;
    int32_t price = 0;
    std::string text6;
    std::string text7;
};

// One union skill level entry.
struct UnionSkillData_NET {
    int32_t value1 = 0;
    int32_t formationId = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    float rate7 = 0;
};

// One union message (dynamic) line.
struct GroupMessage_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
    std::string text6;
    std::string text7;
};

// One union chat line.
struct GroupChatData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
    std::string text6;
    std::string text7;
};

}  // namespace bxxl
