#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// One fight result shown by the fight-result screen.
struct FightResultData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int64_t amount6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    int32_t value10 = 0;
    std::string text11;
    std::string text12;
    int32_t value13 = 0;
    int32_t value14 = 0;
    int32_t value15 = 0;
    int32_t value16 = 0;
    std::string text17;
    std::string text18;
    std::string text19;
    int32_t value20 = 0;
    std::string text21;
    std::string text22;
    int32_t value23 = 0;
    int32_t value24 = 0;
    int32_t value25 = 0;
    int32_t value26 = 0;
    std::string text27;
    std::string text28;
    std::string text29;
};

// Friend-list page header: start, count and total.
struct FriendListData_NET {
    int32_t start = 0;
    int32_t count = 0;
    int32_t total = 0;
};

// One friend entry.
struct FriendListDetail_NET {
    int32_t value1 = 0;
    int32_t roleId = 0;
    int32_t value3 = 0;
};

// One private message.
struct RoleMessage_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
    int32_t kind = 0;
    std::string text7;
    std::string text8;
    std::string text9;
};

// One private chat line.
struct RoleChat_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::string text5;
    std::string text6;
    int32_t value7 = 0;
    std::string text8;
    std::string text9;
};

// One world chat line.
struct GlobalChat_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
    std::string text6;
    std::string text7;
};

// Another player's short detail.
struct RoleSimpleDetailData_NET {
    int32_t roleId = 0;
    std::string name;
    int32_t value3 = 0;
    std::string text4;
    int32_t value5 = 0;
    std::string text6;
    int64_t amount7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    int32_t value10 = 0;
};

// One friend application.
struct RoleFriendApplyData_NET {
    int32_t value1 = 0;
    int32_t roleId = 0;
    std::string name;
};

// One online-help (player question) entry.
struct OnlineHelp_NET {
    int32_t value1 = 0;
    int32_t roleId = 0;
    std::string text3;
    int32_t value4 = 0;
    std::string text5;
    std::string text6;
    std::string text7;
    std::string text8;
};

// One marriage-contest entry.
struct ContestDetailData_NET {
    int32_t cellId = 0;
    int32_t roleId = 0;
    std::string name;
    std::string text4;
    int32_t value5 = 0;
    int32_t value6 = 0;
    std::string text7;
    std::string text8;
    int32_t value9 = 0;
    int32_t value10 = 0;
};

// One spouse-search (fere) entry.
struct ROLE_FereGet_Data_NET {
    int32_t value1 = 0;
    int32_t roleId = 0;
    std::string name;
    int32_t value4 = 0;
    std::string text5;
    int32_t value6 = 0;
    int32_t value7 = 0;
};

// One pushed show (broadcast) message.
struct ShowMessage_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string text3;
    std::string text4;
};

// One game-master message (pushed).
struct GmMessage_NET {
    int32_t kind = 0;
    std::string name;
    std::string text;
};

}  // namespace bxxl
