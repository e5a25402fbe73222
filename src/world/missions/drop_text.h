#pragma once

#include <fmt/printf.h>
#include <string>

namespace bxxl {

// A mission's drop type; any other value stands for a weapon, or for nothing.
inline constexpr int32_t DropsItem = 1;

// "掉落红晶石,概率30%" for a chance of 0.3.
inline std::string dropText(const std::string& goods, float chance) {
    return fmt::sprintf("掉落%s,概率%.0f%%", goods, chance * 100);
}

}  // namespace bxxl
