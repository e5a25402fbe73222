/*
 * Turns rows of the skill table into skills as if untrained, then brings them up to date from a
 * player's records. trainableSkills picks and orders the rows for a school; applyRecord sets
 * layer, progress and cost. Both go through setLayer, which keeps the bonuses and the love value
 * in step with the layer.
 */
#include "character/skills/skill_catalog.h"

#include "character/catalog.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr int32_t TopLayer = 19;

// The top layer shares the entry below it. A layer that the list lacks gives 0.
template <class T>
T atLayer(const std::vector<T>& values, int32_t layer) {
    // Layer 19 reads index 18, so 19 values serve layers 0 to 19. The range is checked after this
    // step, which covers negative layers too.
    if (layer == TopLayer) --layer;
    return layer >= 0 && layer < std::ssize(values) ? values[layer] : T{};
}

void setLayer(SkillItemData& skill, int32_t layer) {
    skill.layer = layer;
    skill.bonus = atLayer(skill.bonusByLayer, layer);
    skill.secondBonus = atLayer(skill.secondBonusByLayer, layer);
    skill.loveNeeded = atLayer(skill.loveByLayer, layer);
}

// Of several lists, the last holds.
void takeSecondBonus(SkillItemData& skill, const SkillData_NET& row) {
    const std::pair<SkillBonus, const std::vector<float>&> lists[] = {
        {SkillBonus::StrongAttack, row.strongAttack},
        {SkillBonus::Dodge, row.dodge},
        {SkillBonus::IgnoreAttack, row.ignoreAttack},
        {SkillBonus::IgnoreDefence, row.ignoreDefence},
    };
    for (const auto& [kind, values] : lists) {
        // A list of fewer than two values counts as absent and leaves an earlier choice standing.
        if (values.size() < 2) continue;
        skill.secondBonusKind = kind;
        skill.secondBonusByLayer = values;
    }
}

// The room words where its needed weapon comes from itself, and leaves the key empty so that no popup words it again.
void worded(WeaponData& weapon) {
    constexpr int32_t HighestDroppedGrade = 1;
    // Looked up before the key is cleared below. If no mission is found, the source text stays
    // empty.
    const auto* mission = weapon.sourceKey.empty() ? nullptr : lookUp(session().missionTable, weapon.sourceKey);
    weapon.sourceText.clear();
    if (mission) {
        weapon.sourceText = weapon.grade <= HighestDroppedGrade
                                ? fmt::sprintf("%s %s %d", "可能获得", "机会", mission->value8)
                                : "在家园中的锻造房锻造得到";
    }
    weapon.sourceKey.clear();
}

SkillItemData untrained(const SkillData_NET& row) {
    SkillItemData skill{
        .skillId = row.skillId,
        .name = row.name,
        .unlockLevel = row.value4,
        .school = row.value3,
        .baseCost = row.value5,
        .cost = row.value5,
        .bonusByLayer = row.bonuses,
    };
    skill.maxLayer = isGeneralSkill(skill) ? 0 : TopLayer;
    if (isPartnerSkill(skill)) skill.loveByLayer = row.loveValues;
    takeSecondBonus(skill, row);
    // The per-layer lists must be filled by now, because setLayer takes the values for layer 0
    // from them.
    setLayer(skill, 0);
    if (!row.neededWeapons.empty()) skill.neededWeapon = findWeapon(row.neededWeapons.front().weaponCode);
    if (skill.neededWeapon) worded(*skill.neededWeapon);
    return skill;
}

}  // namespace

std::vector<SkillItemData> trainableSkills(int32_t school) {
    std::vector<SkillItemData> skills;
    for (const SkillData_NET& row : session().skillTable) {
        if (row.value3 == SkillItemData::PartnerSchool) {
            // Inserting at the front turns the partner skills around: table rows A, B come out as
            // B, A.
            skills.insert(skills.begin(), untrained(row));
        } else if (row.value3 == school || row.value3 == SkillItemData::GeneralSchool) {
            skills.push_back(untrained(row));
        }
    }
    // Numbered last, since every insertion at the front shifts the skills behind it.
    for (int32_t index = 0; SkillItemData & skill : skills) skill.index = index++;
    return skills;
}

void applyRecord(SkillItemData& skill, const RoleSkillData_NET& record) {
    constexpr int64_t largestFactor = std::numeric_limits<int32_t>::max();  // keeps the product within 64 bits
    setLayer(skill, record.layer);
    skill.maxLayer = record.value4;
    skill.progress = record.amount5;
    skill.needed = record.amount6;
    skill.costFactor = std::clamp(record.amount7, -largestFactor, largestFactor);
    // The factor counts tenths of the base cost: 200 with factor 5 gives 200 + 1000 / 10 = 300.
    // Starting from baseCost keeps a record applied twice from raising the cost twice.
    skill.cost = skill.baseCost + skill.baseCost * skill.costFactor / 10;
}

void applyRecords(SkillItemData& skill, const std::vector<RoleSkillData_NET>& records) {
    for (const RoleSkillData_NET& record : records) {
        // The loop runs on after a match, so of several records for one skill the last holds.
        if (record.skillId == skill.skillId) applyRecord(skill, record);
    }
}

}  // namespace bxxl
