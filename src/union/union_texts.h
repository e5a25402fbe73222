#pragma once

#include <cstdint>
#include <string>

// Lines that several of the union's screens show.
namespace bxxl {

std::string postName(int32_t post);
std::string bonusLine(float fraction);
std::string activityLine(float perCent);
std::string fundsLine(int64_t funds);

inline constexpr char UnionMissionTip[] =
    "公会任务需要成员协作,当足够多的公会成员都做了某一项任务以后,该任务才算完成!!!";

}  // namespace bxxl
