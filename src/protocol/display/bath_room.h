#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// A seat of the bath house. The fields are in wire order.
struct BathRoom {
    bool isFree() const { return roleId <= 0; }

    int32_t seat = 0;  // from 1
    int32_t roleId = 0;
    std::string headKey;
    std::string name;
    int32_t secondsSeated = 0;
};

}  // namespace bxxl
