#include "tools/server/world.h"

namespace bxxl::practice::world {
namespace {

enum Type : int32_t { Attack = 1, Defence = 2, Beast = 3 };

constexpr int32_t Grades = 8;
constexpr int32_t FromCopy = 99, FromBox = 98;
constexpr const char* NoMission = "0";

// What the three weapons of one grade share.
struct Grade {
    std::array<const char*, 3> names;  // by type
    int32_t threshold;                 // fighting power, or level
    int32_t price;
    int32_t place;
    const char* mission;
    CountedList<int32_t> skills;
};

WeaponData_NET weapon(Type type, int32_t grade, const Grade& row) {
    const int32_t strength = 10 * (grade + 1) * (grade + 1);
    const auto share = [&](Type specialist) {
        return type == Beast ? strength / 2 : type == specialist ? strength : strength / 5;
    };
    return {
        .weaponCode = fmt::format("we{}0{}", static_cast<int32_t>(type), grade + 1),
        .name = row.names.at(type - 1),
        .value3 = grade + 1,
        .value4 = row.threshold,
        .value5 = type,
        .value6 = row.price,
        .value7 = 5 * grade,
        .value8 = share(Attack),
        .value9 = share(Defence),
        .text10 = fmt::format("weapon_{}.png", (type - 1) * Grades + grade + 1),
        .value11 = row.place,
        .value12 = grade,
        .text13 = row.mission,
        .extraValues = row.skills,
    };
}

std::vector<WeaponData_NET> makeWeapons() {
    const std::array<Grade, Grades> grades{{
        {{"桃木剑", "粗布衣", "看门黄犬"}, 1, 200, 1, "1", {}},
        {{"霸王枪", "孔明扇", "青龙"}, 5, 1500, 2, "", {}},
        {{"倚天剑", "护心镜", "白虎"}, 15, 8000, 3, NoMission, {1}},
        {{"屠龙刀", "萍踪衣", "踏雪灵狐"}, 30, 30000, 4, NoMission, {2}},
        {{"碧玉箫", "逍遥靴", "麒麟"}, 60, 120000, FromCopy, NoMission, {1, 3}},
        {{"惊鸿刺", "玄铁神戒", "朱雀"}, 100, 0, FromBox, NoMission, {2, 4}},
        {{"紫电青霜", "王者吊坠", "玄武"}, 150, 900000, 7, NoMission, {3, 4}},
        {{"碧霄剑", "流云仙袍", "九天鲲鹏"}, 500, 5000000, 8, NoMission, {1, 2, 3}},
    }};
    std::vector<WeaponData_NET> rows;
    for (const Type type : {Attack, Defence, Beast}) {
        for (int32_t grade = 0; grade < Grades; ++grade) rows.push_back(weapon(type, grade, grades.at(grade)));
    }
    return rows;
}

// The weapon screen has four slots. The further down the slot and the higher the level, the rarer the crystals.
std::vector<WeaponUpData_NET> makeUpgrades() {
    // clang-format off
    return {
        // id, slot, levels from and to, then the crystals 801 to 808
        {1,  1, 0,  9,    1, 0, 0, 0, 0, 0, 0, 0},
        {2,  1, 10, 49,   2, 1, 0, 0, 0, 0, 0, 0},
        {3,  1, 50, 9999, 5, 4, 3, 2, 1, 0, 0, 0},
        {4,  2, 0,  9,    2, 1, 0, 0, 0, 0, 0, 0},
        {5,  2, 10, 9999, 0, 3, 2, 1, 0, 0, 0, 0},
        {6,  3, 0,  9,    0, 0, 2, 1, 0, 0, 0, 0},
        {7,  3, 10, 9999, 0, 0, 0, 3, 2, 1, 0, 0},
        {8,  4, 0,  9,    0, 0, 0, 0, 2, 1, 0, 0},
        {9,  4, 10, 9999, 0, 0, 0, 0, 0, 3, 2, 1},
    };
    // clang-format on
}

}  // namespace

const std::vector<WeaponData_NET>& weapons() {
    static const auto rows = makeWeapons();
    return rows;
}

const std::vector<WeaponUpData_NET>& weaponUpgrades() {
    static const auto rows = makeUpgrades();
    return rows;
}

const std::vector<WeaponSkillVOData>& weaponSkills() {
    static const std::vector<WeaponSkillVOData> rows{
        {1, "破甲", "有机会忽视对手的防守"},
        {2, "疾风", "有机会闪开对手的攻击"},
        {3, "雷霆", "有机会发动强攻"},
        {4, "磐石", "有机会忽视对手的进攻"},
    };
    return rows;
}

const std::vector<WeaponBoxData_NET>& weaponBoxes() {
    static const std::vector<WeaponBoxData_NET> rows{
        // id, name, description, city, gold
        {"box2", "扬州宝箱", "可能开出|霸王枪、孔明扇", 2, 10},
        {"box3", "巫山宝箱", "可能开出|倚天剑、白虎", 3, 20},
        {"box4", "黑木崖宝箱", "可能开出|屠龙刀、萍踪衣", 4, 30},
        {"box5", "桃花岛宝箱", "可能开出|碧玉箫、麒麟", 5, 50},
        {"box6", "襄阳宝箱", "可能开出|惊鸿刺、朱雀", 6, 80},
        {"box7", "京城宝箱", "可能开出|紫电青霜、玄武", 7, 120},
        {"box8", "华山宝箱", "可能开出|碧霄剑、九天鲲鹏", 8, 200},
    };
    return rows;
}

const WeaponData_NET* findWeapon(std::string_view code) {
    return findRow(weapons(), &WeaponData_NET::weaponCode, code);
}

}  // namespace bxxl::practice::world
