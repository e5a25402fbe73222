#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "protocol/display/player_data.h"

// Other players' display records from their wire records, with the school named from the school table.
namespace bxxl {

struct RoleAchieveDetailData_NET;
struct RoleArenaTopDetailData_NET;
struct RoleAttack_NET;
struct RoleBusinessData_NET;
struct RoleData_NET;
struct RoleSimpleDetailData_NET;
struct RoleTitleData_NET;

// The name at a 1-based place of the school table; empty outside it.
std::string schoolName(int32_t school);

// With silver, attack and defence.
PlayerSimpleData playerSummary(const RoleSimpleDetailData_NET& record);
// With score, wins and losses.
PlayerSimpleData playerSummary(const RoleArenaTopDetailData_NET& record);
// With silver, wins and losses.
PlayerSimpleData playerSummary(const RoleAchieveDetailData_NET& record);

// Everything but isFriend and what the union answer adds.
PlayerDetailData playerDetail(const RoleData_NET& role, const RoleAttack_NET& attack, const RoleTitleData_NET& titles,
                              std::span<const RoleBusinessData_NET> businesses);

}  // namespace bxxl
