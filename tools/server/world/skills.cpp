/*
 * Generates the tables of schools, skills and skill upgrades from a compact list of names. Ids are
 * computed from positions, so the order of Schools decides which school and skills a number means.
 * The upgrades are derived from the finished skill table, and each public function builds its
 * table once and then shares it.
 */
#include "tools/server/world.h"

namespace bxxl::practice::world {
namespace {

// The three skills are in the order in which they open, at levels 1, 10 and 30.
struct School {
    const char* name;
    const char* motto;
    std::array<const char*, 3> skills;
};

// In the order of the schools' pictures.
constexpr std::array<School, SchoolCount> Schools{{
    {"丐帮", "四海为家，义字当头。", {"莲花掌", "逍遥游", "打狗棒法"}},
    {"武当", "以柔克刚，后发先至。", {"绵掌", "梯云纵", "太极剑"}},
    {"少林", "禅武合一，根基深厚。", {"罗汉拳", "铁布衫", "达摩杖"}},
    {"峨眉", "云深剑冷，灵秀无双。", {"飘雪掌", "清心诀", "拂柳剑"}},
    {"全真", "清静无为，玄门正宗。", {"三花掌", "金雁功", "七星剑"}},
    {"华山", "险中求胜，剑走偏锋。", {"破玉拳", "抱元劲", "朝阳剑"}},
}};

// One value a layer, rising evenly. The top layer shares the entry below it.
template <class T>
CountedList<T> perLayer(T step) {
    // Multiplies for every layer instead of adding up, so that rounding errors of a float step do
    // not pile up. A step of 0.02 gives 0.02 for layer 1 and 0.10 for layer 5.
    CountedList<T> values;
    for (int32_t layer = 1; layer <= Skill::TopLayer; ++layer) values.push_back(step * static_cast<T>(layer));
    return values;
}

using SecondBonus = CountedList<float> SkillData_NET::*;

SkillData_NET skill(int32_t id, const char* name, int32_t school, int32_t level, int32_t cost,
                    SecondBonus second = nullptr) {
    SkillData_NET row{.skillId = id, .name = name, .value3 = school, .value4 = level, .value5 = cost};
    row.bonuses = perLayer(0.02f);
    // The member pointer chooses which list gets the second bonus, at half the step of the first.
    // With null, the row has its ordinary bonuses only.
    if (second) row.*second = perLayer(0.01f);
    return row;
}

// Exactly one partner skill: it takes the training room's first place, and the guide points at the second.
std::vector<SkillData_NET> makeSkills() {
    std::vector<SkillData_NET> rows;
    // School numbers start at 1 and array places at 0, hence the minus one below. School 2 gets
    // the skills 21, 22 and 23.
    for (int32_t school = 1; school <= SchoolCount; ++school) {
        const auto& names = Schools.at(school - 1).skills;
        rows.push_back(skill(10 * school + 1, names[0], school, 1, 100));
        rows.push_back(skill(10 * school + 2, names[1], school, 10, 800, &SkillData_NET::dodge));
        rows.push_back(skill(10 * school + 3, names[2], school, 30, 3000, &SkillData_NET::strongAttack));
        // Applies to the row just added, so it must directly follow that push. Only a school's
        // third skill needs a weapon.
        rows.back().neededWeapons = {{Weapon::WoodenSword, 1}};
    }
    rows.push_back(skill(Skill::FirstGeneral, "吐纳心法", Skill::GeneralSchool, 5, 500));
    rows.push_back(skill(92, "踏雪无痕", Skill::GeneralSchool, 40, 5000, &SkillData_NET::ignoreDefence));
    rows.push_back(skill(93, "金钟罩", Skill::GeneralSchool, 200, 20000, &SkillData_NET::ignoreAttack));
    rows.push_back(skill(Skill::Partner, "比翼剑法", Skill::PartnerSchool, 80, 0));
    // Whole numbers this time: 100 for layer 1, 200 for layer 2 and so on. The partner skill must
    // still be the last row here.
    rows.back().loveValues = perLayer(100);
    return rows;
}

// Each general skill has a book of its own; every five layers take one copy more.
std::vector<SkillUpData_NET> makeUpgrades() {
    std::vector<SkillUpData_NET> rows;
    // Calls skills(), which finishes its own table first. makeSkills must therefore never ask for
    // the upgrades.
    for (const SkillData_NET& general : skills()) {
        if (general.value3 != Skill::GeneralSchool) continue;
        // The distance from the first general skill is also the distance from the first book, so
        // both must be numbered in the same order without gaps. By the formula below, layers 1 to
        // 4 take one copy and layers 5 to 9 take two.
        const int32_t book = Item::FirstSkillBook + general.skillId - Skill::FirstGeneral;
        for (int32_t layer = 1; layer <= Skill::TopLayer; ++layer)
            rows.push_back({general.skillId, layer, book, 1 + layer / 5});
    }
    return rows;
}

std::vector<FactionData_NET> makeFactions() {
    std::vector<FactionData_NET> rows;
    for (const School& school : Schools) {
        // The size is read before the row is added, so the ids run from 1 in the order of Schools.
        rows.push_back({.factionId = static_cast<int32_t>(rows.size()) + 1,
                        .name = school.name,
                        .text4 = school.motto,
                        .texts = {"弟子", "护法", "长老"}});
    }
    return rows;
}

}  // namespace

const std::vector<FactionData_NET>& factions() {
    static const auto rows = makeFactions();
    return rows;
}

const std::vector<SkillData_NET>& skills() {
    static const auto rows = makeSkills();
    return rows;
}

const std::vector<SkillUpData_NET>& skillUpgrades() {
    static const auto rows = makeUpgrades();
    return rows;
}

}  // namespace bxxl::practice::world
