#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/display/weapon_data.h"

namespace bxxl {

// What a skill gives beside attack and defence.
enum class SkillBonus : int32_t { IgnoreDefence = 1, StrongAttack, IgnoreAttack, Dodge, None };

// A skill of the training room or of the friend-training screen.
struct SkillItemData {
    static constexpr int32_t PartnerSchool = 98;
    static constexpr int32_t GeneralSchool = 99;

    int32_t skillId = -1;
    std::string name;
    int32_t index = 0;
    int32_t loveNeeded = 0;  // partner skills only
    int32_t unlockLevel = 0;
    int32_t school = 0;
    int32_t layer = 0;  // from 0; shown plus one
    int32_t maxLayer = 0;
    int64_t needed = 20;  // the progress that completes the layer
    int64_t progress = 0;
    int64_t costFactor = 0;
    int64_t baseCost = 0;
    int64_t cost = 0;
    float bonus = 0;  // to attack and defence at the current layer, as a fraction
    std::vector<float> bonusByLayer;
    SkillBonus secondBonusKind = SkillBonus::None;
    float secondBonus = 0;
    std::vector<float> secondBonusByLayer;
    std::vector<int32_t> loveByLayer;
    std::optional<WeaponData> neededWeapon;
};

}  // namespace bxxl
