#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// One game server of the gateway's list.
struct SectionData_NET {
    int32_t sectionId = 0;
    std::string host;
    int32_t port = 0;
    std::string name;
};

// One child server, offered by the login check.
struct ChildSectionData_NET {
    int32_t sectionId = 0;
    std::string name;
    std::string text3;
};

// The account's role on one child server.
struct UserLoginVOData_NET {
    int32_t entryId = 0;
    int32_t sectionId = 0;  // the child server
    std::string text3;
    std::string text4;
    std::string text5;
};

// An account.
struct UserData_NET {
    int32_t accountId = 0;
    std::string accountName;
    std::string loginText;
    std::string accessToken;
    std::string text5;
    std::string text6;
};

// An account made by quick registration.
struct UserData_NET_ALL {
    int32_t accountId = 0;
    std::string accountName;
    std::string text3;
    std::string password;
    std::string text5;
    std::string text6;
    std::string text7;
};

// A confirmed payment. The client uses none of its fields.
struct PayCheckData_NET {
    std::string text1;
    std::string text2;
    int32_t value3 = 0;
    std::string text4;
    int32_t value5 = 0;
    std::string text6;
    int32_t value7 = 0;
    std::string text8;
    std::string text9;
    std::string text10;
    int32_t value11 = 0;
    std::string text12;
};

}  // namespace bxxl
