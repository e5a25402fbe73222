#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// The union-war configuration.
struct GroupWarConfigData_NET {
    std::string text1;
    std::string text2;
    std::string text3;
    int32_t state = 0;
    std::string text5;
    int32_t secondsLeft = 0;
    int32_t round = 0;
    int32_t roundKind = 0;
    int32_t value9 = 0;
};

// One union's union-war state.
struct GroupWarData_NET {
    int32_t unionId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    std::string text9;
    int32_t value10 = 0;
    std::string text11;
    int32_t value12 = 0;
    int32_t value13 = 0;
    int32_t value14 = 0;
};

// One member's union-war state.
struct GroupWarMemberData_NET {
    int32_t roleId = 0;
    int32_t unionId = 0;
    std::string name;
    std::string text4;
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
};

}  // namespace bxxl
