#pragma once

#include <optional>
#include <span>

#include "protocol/display/union_data.h"

namespace bxxl {

struct GroupSkillBase_NET;
struct UnionSkillData_NET;

// A formation of the table with the union's progress in it.
struct UnionSkillShowData : UnionMiSkData {
    void takeProgress(const UnionSkillData_NET& record);
    bool isComplete() const { return proficiency >= maxProficiency; }

    float bonus = 0;  // to attack and defence, as a fraction
};

// The formation that a union works on: that of its last record or, once that is complete, the table's next. Nothing
// when the table does not know the record.
std::optional<UnionSkillShowData> currentFormation(std::span<const GroupSkillBase_NET> table,
                                                   std::span<const UnionSkillData_NET> records);

}  // namespace bxxl
