#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

struct GroupWarConfigData_NET;

// The states of the war's timetable.
namespace WarState {
inline constexpr int32_t Announced = 1, AboutToStart = 2, Round = 3, Break = 4;
}

bool isWarAhead(const GroupWarConfigData_NET& timetable);
bool isWarRunning(const GroupWarConfigData_NET& timetable);
// What stands before the round's clock. In the knockout rounds the own union's standing tells what it fights for.
std::string roundCaption(const GroupWarConfigData_NET& timetable, int32_t standing);

}  // namespace bxxl
