#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace bxxl {

// A received float shown as a whole number: NaN is 0, and the ends of the range stand for anything beyond them.
inline int32_t wholeNumber(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<int32_t>::min(), highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, lowest, highest));
}

}  // namespace bxxl
