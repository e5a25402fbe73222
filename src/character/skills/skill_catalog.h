#pragma once

#include <vector>

#include "protocol/display/skill_data.h"

// The skill table joined with a player's records.
namespace bxxl {

struct RoleSkillData_NET;

// What a member of this school can train, as if never trained: the partner skills, then the others in table order.
std::vector<SkillItemData> trainableSkills(int32_t school);
// Brings the layer, the progress, the cost and the bonuses up to a record.
void applyRecord(SkillItemData& skill, const RoleSkillData_NET& record);
// The same with the skill's record among these, if it has one.
void applyRecords(SkillItemData& skill, const std::vector<RoleSkillData_NET>& records);

inline bool isPartnerSkill(const SkillItemData& skill) {
    return skill.school == SkillItemData::PartnerSchool;
}

inline bool isGeneralSkill(const SkillItemData& skill) {
    return skill.school == SkillItemData::GeneralSchool;
}

}  // namespace bxxl
