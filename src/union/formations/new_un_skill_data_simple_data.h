#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// A member who stands in the union's formation.
struct NewUnSkillDataSimpleData {
    std::string name;
    std::string headKey;   // "0": no picture
    std::string headPath;  // empty until known
    int32_t index = 0;
    int32_t roleId = 0;
    int32_t count = 0;  // how many places the member fills
    bool kept = true;
};

}  // namespace bxxl
