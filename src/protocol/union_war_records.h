#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// The war's timetable.
struct GroupWarConfigData_NET {
    std::string text1;
    std::string text2;
    std::string text3;
    int32_t state = 0;  // 1 and 2 before the war, 3 a round is running, 4 a break
    std::string text5;
    int32_t value6 = 0;
    int32_t secondsLeft = 0;  // in the current phase
    int32_t round = 0;
    int32_t roundKind = 0;  // 1 to 3 the knockout rounds
};

// One union's standing in the war.
struct GroupWarData_NET {
    int32_t unionId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;  // war score
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;  // above 0 if signed up
    std::string text9;
    int32_t value10 = 0;
    std::string text11;
    int32_t value12 = 0;
    int32_t value13 = 0;  // standing in the knockout rounds, 1 to 8
    int32_t value14 = 0;
};

// One member's standing in the war.
struct GroupWarMemberData_NET {
    int32_t unionId = 0;
    int32_t roleId = 0;
    std::string headKey;
    std::string name;
    int32_t value5 = 0;
    int32_t value6 = 0;  // score in the rankings
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;  // war score
    int32_t value10 = 0;
    int32_t value11 = 0;  // qi
    int32_t value12 = 0;  // most qi
    int32_t value13 = 0;  // seconds to regain one qi
    int32_t value14 = 0;
    int32_t value15 = 0;
    int32_t value16 = 0;  // seconds to the next qi
};

}  // namespace bxxl
