#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// Titles come in nine kinds, numbered from 0: level, weapon, fight, mission, money, skill, business, bounty and a
// second weapon kind whose levels have no names.
inline constexpr int TitleKinds = 9;
inline constexpr int NamedTitleLevels = 8;

// The name of a level from 1. Level 0 (none reached) gives the kind's first name; outside the table it is empty.
std::string titleName(int kind, int32_t level);

// The kind's icon, grey while no level is reached; empty for an unknown kind.
std::string titleIcon(int kind, int32_t level);

}  // namespace bxxl
