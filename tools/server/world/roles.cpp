/*
 * Builds the starting roles and the short rows that lists show of them. A role grows in layers:
 * blank sets the ids and countdowns, growTo derives the figures that follow from the level, and
 * seasoned adds school, union, title, a skill and businesses. veteran and secondVeteran then
 * overwrite some of those figures, so their own values must come last. The table Others feeds both
 * otherPlayers and otherPlayerIds, which keeps the two in the same order.
 */
#include "tools/server/world/roles.h"

#include "protocol/display/union_data.h"
#include "tools/server/world.h"
#include "tools/server/world/unions.h"

namespace bxxl::practice::world {
namespace {

enum Sex : int32_t { Male = 1, Female = 2 };
// The numbers count from 1 in the order of the schools in skills.cpp, and the ids of a school's
// skills are made from them.
enum School : int32_t { Beggars = 1, Wudang, Shaolin, Emei, Quanzhen, Huashan };

constexpr int32_t LastGuideStep = 821;  // of the last town's guide
constexpr int NoHead = 0;               // heads 1 to 6 are men and 7 to 12 women

// The last two fields may be left out: such a person has union 0, which means none, and the post
// of a plain member.
struct Person {
    int32_t id;
    const char* name;
    int32_t level;
    School school;
    Sex sex;
    int head;
    int32_t unionId = 0;
    int32_t post = UnionPost::Member;
};

// Short names that keep the columns of the table below narrow.
constexpr int32_t Own = UnionId::Veterans, Leader = UnionPost::Leader, Vice = UnionPost::ViceLeader;

// clang-format off
constexpr Person Others[] = {
    {2001, "独孤寒", 210, Huashan,  Male,   2,      2, Leader},
    {2002, "慕容雪", 196, Emei,     Female, 7,      3, Leader},
    {2003, "了尘",   181, Shaolin,  Male,   3,      4, Leader},
    {2004, "苏小婉", 162, Emei,     Female, 8,      Own, Vice},
    {2005, "洪九",   155, Beggars,  Male,   4,      Own},
    {2006, "清虚子", 149, Wudang,   Male,   NoHead, 2, Vice},
    {2007, "叶知秋", 141, Quanzhen, Male,   1,      Own},
    {2008, "白凌霜", 133, Huashan,  Female, 9,      3, Vice},
    {2009, "铁罗汉", 126, Shaolin,  Male,   3,      4},
    {2010, "沈星河", 118, Wudang,   Male,   2,      Own},
    {2011, "花想容", 110, Emei,     Female, 10,     3},
    {2012, "醉三更", 103, Beggars,  Male,   4,      5, Leader},
    {2013, "顾长风", 95,  Huashan,  Male,   NoHead, 2},
    {2014, "林晚照", 88,  Quanzhen, Female, 7,      Own},
    {2015, "石敢当", 80,  Shaolin,  Male,   3,      Own},
    {2016, "燕归来", 73,  Wudang,   Female, 8,      2},
    {2017, "江小鱼", 66,  Beggars,  Male,   1,      5},
    {2018, "陆青崖", 58,  Quanzhen, Male,   NoHead, Own},
    {2019, "阮红袖", 51,  Emei,     Female, 9},
    {2020, "韩十三", 44,  Huashan,  Male,   2},
    {2021, "莫问",   36,  Wudang,   Male,   NoHead},
    {2022, "唐糖",   27,  Beggars,  Female, 10},
    {2023, "小沙弥", 18,  Shaolin,  Male,   NoHead},
    {2024, "阿朱砂", 9,   Quanzhen, Female, 7},
    {6, "华山剑童", 6, Huashan,  Male,   NoHead},
    {5, "全真道童", 5, Quanzhen, Male,   NoHead},
    {4, "峨眉师妹", 4, Emei,     Female, NoHead},
    {3, "少林武僧", 3, Shaolin,  Male,   NoHead},
    {2, "武当师弟", 2, Wudang,   Male,   NoHead},
    {1, "丐帮小乞", 1, Beggars,  Male,   NoHead},
};
// clang-format on

void learn(Role& role, int32_t skillId, int32_t layer, int32_t openLayers = Skill::TopLayer) {
    // Writing by key replaces what the role had of this skill, so a later call wins. The sixth
    // value grows with the layer: layer 8 gives 20 * 9 = 180.
    role.skills[skillId] = {role.id(), skillId, layer, openLayers, 3, 20 * (layer + 1), layer};
}

// Derives a holding from its catalogue row. Five units of business 2, priced at 3000, give an
// amount8 of 3000 + 3000 * 5 / 10 = 4500 and an amount9 of 1500. Two units of 502 give an amount6
// of 2 * 1200 * 2 = 4800.
void own(Role& role, int32_t businessId, int32_t units) {
    // The result of the search is used unchecked, so the id must be in businesses().
    const BusinessData_NET& row = *findRow(businesses(), &BusinessData_NET::businessId, businessId);
    role.businesses[businessId] = {
        .value1 = role.id(),
        .businessId = businessId,
        .kind = row.value3,
        .value4 = units,
        .value5 = 2,
        .amount6 = 2 * row.amount9 * units,
        .amount8 = row.amount7 + row.amount7 * units / 10,
        .amount9 = row.amount7 / 2,
        .value10 = static_cast<int32_t>(row.amount10 * 60),
    };
    // The hourly income of all holdings adds up here: nine units of business 1 and five of
    // business 2 make 180 + 500 = 680. Call own once for each business of a role, because a second
    // call would replace the holding but add its income again.
    role.attack.amount2 += row.amount8 * units;
}

// Goes through the role's own methods for giving, rather than writing to its containers.
void stock(Role& role, std::initializer_list<ID_Num> items, std::initializer_list<WeID_Num_NET> weapons) {
    for (const auto& [itemId, count] : items) role.giveItem(itemId, count);
    for (const auto& [code, count] : weapons) role.giveWeapon(code, count);
}

// What follows from the level alone.
void growTo(Role& role, int32_t level) {
    // At level 1 this gives 200 blood, 300 energy, 10 qi, 2000 silver and a score of 0. At level
    // 168 it gives 2705 blood, 5310 energy and 52 qi. Current values are set to their maximum, so
    // anyone who is to start below it must be changed afterwards.
    RoleData_NET& data = role.data;
    data.level = level;
    data.expMax = Role::expToLeave(level);
    data.blood = data.bloodMax = 185 + 15 * level;
    data.energy = data.energyMax = 270 + 30 * level;
    data.qi = data.qiMax = 10 + level / 4;
    data.fightPower = level;
    // The LL makes the whole product 64 bits wide, as the square of the level grows fast.
    data.silver = 2000LL * level * level;
    data.gold = 20 * level;
    data.score = 15 * (level - 1);
    // One more map for every twenty levels, but never more than there are: level 1 is at map 1 and
    // level 60 at map 4, if MapCount allows it.
    data.mapProgress = std::min(1 + level / 20, MapCount);
    role.attack.attack = 20 * level;
    role.attack.defence = 16 * level;
}

// Name, school and sex keep their defaults. The head "0" remains for anyone to whom seasoned gives
// no picture.
Role blank(int32_t roleId) {
    Role role;
    role.data = {.roleId = roleId,
                 .headKey = "0",
                 .headPicture = "0",
                 .bloodCountdown = config().bloodInterval,
                 .energyCountdown = config().energyInterval,
                 .qiCountdown = config().qiInterval,
                 .businessCountdown = config().businessInterval,
                 .currentMap = 1,
                 .titleText = "弟子"};
    // The id is repeated in the attack and title records, which are sent as data of their own.
    role.attack.value1 = role.title.value1 = roleId;
    return role;
}

Role seasoned(const Person& person) {
    Role role = blank(person.id);
    growTo(role, person.level);
    role.data.nickname = person.name;
    role.data.faction = person.school;
    role.data.value4 = person.sex;
    role.data.guideStage = LastGuideStep;
    if (person.head != NoHead) role.data.headKey = fmt::format("head{}.png", person.head);
    if (person.level >= 100) role.data.titleText = "长老";

    role.attack.value11 = 3 * person.level;  // wins
    role.attack.value12 = person.level / 2;  // losses
    role.attack.unionId = person.unionId;
    role.unionPost = person.post;
    // Only members of a union have a contribution, so a loner stays at 0 whatever the level.
    role.contribution = person.unionId ? 5 * person.level : 0;

    // The rank rises every 40 levels and stops at 8, which is reached at level 280. Level 168
    // gives 1 + 4 = 5, and the title below then holds 5, 2, 5, 5, 2 and 4 after the id.
    const int32_t rank = std::min(1 + person.level / 40, 8);
    role.title = {person.id, rank, rank / 2, rank, rank, rank / 2, rank - 1, 1, 0, 0};
    // The first skill of a school has the id 10 * school + 1, as makeSkills numbers them, so
    // Wudang gets 21. Below level 20 the division gives layer 0.
    learn(role, 10 * person.school + 1, person.level / 20);
    // The leading 1 makes sure that even a person of level 1 owns a unit of both businesses.
    own(role, 1, 1 + person.level / 20);
    own(role, 501, 1 + person.level / 60);
    return role;
}

// Sets one side only. For a couple, the other role needs a call as well: veteran makes the one and
// otherPlayers the other, and the names given there must match the nicknames.
void marry(Role& role, int32_t partnerId, const char* name) {
    role.partner = {.roleId = partnerId, .name = name, .value4 = 520};
}

}  // namespace

// Has no skills, businesses or title rank, since it skips seasoned.
Role newcomer(int32_t roleId) {
    Role role = blank(roleId);
    growTo(role, 1);
    stock(role, {{Item::Potion, 3}, {Item::StarterGift, 1}}, {{Weapon::WoodenSword, 1}});
    return role;
}

Role veteran() {
    using namespace Item;
    // This has to come first, because it writes the silver, gold, score, blood, energy and qi that
    // are replaced further down.
    Role role = seasoned({RoleId::Veteran, "云中鹤", 168, Wudang, Male, 1, Own, Leader});
    stock(role,
          {{Potion, 5},
           {FullBloodPill, 2},
           {EnergyPowder, 8},
           {FullEnergyPill, 1},
           {QiPill, 6},
           {InsightPill, 3},
           {Horn, 10},
           {56, 2},
           {57, 1},
           {Rose, 9},
           {FirstSkillBook, 4},
           {RenameCard, 1},
           {SwordBlueprint, 2},
           {302, 1},
           {303, 1},
           {304, 1},
           {Iron, 12},
           {Silk, 6},
           {Herb, 7},
           {Wine, 3}},
          {{"we101", 3}, {"we102", 4}, {"we104", 1}, {"we201", 2}, {"we202", 1}, {"we301", 1}, {"we305", 1}});
    // One kind of crystal for each map, with consecutive ids: 40 of the first, 36 of the second
    // and four fewer each time. The count stays above zero for up to ten maps.
    for (int32_t mine = 0; mine < MapCount; ++mine) role.giveItem(FirstCrystal + mine, 40 - 4 * mine);
    // The sword must already be in the bag, so this follows stock.
    role.weapons.at(Weapon::WoodenSword).value7 = 3;  // forging level
    learn(role, 22, 4);
    learn(role, Skill::FirstGeneral, 2, 5);
    own(role, 2, 5);
    own(role, 502, 2);
    marry(role, RoleId::VeteransPartner, "苏小婉");

    // Blood, energy and qi lie below the maxima of level 168, which are 2705, 5310 and 52, so
    // there is something to restore.
    role.data.silver = 880000;
    role.data.gold = 5000;
    role.data.score = 3600;
    role.data.exp = 420;
    role.data.blood = 2000;
    role.data.energy = 4800;
    role.data.qi = 40;
    role.data.freePoints = 9;
    role.data.amount25 = 50000;  // wallet
    role.attack.rate6 = 0.34f;   // kung-fu bonus
    role.attack.rate8 = 0.05f;   // dodge
    return role;
}

Role secondVeteran() {
    // Leaves out union and post, so both take the defaults and the contribution is 0. Blood,
    // energy and qi stay full, as nothing below changes them.
    Role role = seasoned({RoleId::SecondVeteran, "柳如烟", 145, Emei, Female, 9});
    stock(role, {{Item::Potion, 2}, {Item::Horn, 1}, {Item::ContestBook, 3}, {Item::FirstCrystal, 7}},
          {{"we103", 1}, {"we204", 1}});
    role.data.silver = 23450000;
    role.data.gold = 777;
    role.data.exp = 66;
    return role;
}

std::vector<Role> otherPlayers() {
    std::vector<Role> roles;
    for (const Person& person : Others) {
        // The reference is used only before the next turn of the loop, since growing the vector
        // may move the roles.
        Role& role = roles.emplace_back(seasoned(person));
        if (person.id == RoleId::VeteransPartner) marry(role, RoleId::Veteran, "云中鹤");
    }
    return roles;
}

// Reads the ids straight from the table, once, without building the roles. They come in table
// order, strongest first, and so are not sorted by number.
const std::vector<int32_t>& otherPlayerIds() {
    static const auto ids = [] {
        std::vector<int32_t> all;
        for (const Person& person : Others) all.push_back(person.id);
        return all;
    }();
    return ids;
}

// This row and the two after it are filled by position and differ only at the end: silver, attack
// and defence here, silver, wins and losses in achieveDetail, score, wins and losses in
// arenaDetail.
RoleSimpleDetailData_NET simpleDetail(const Role& role) {
    const RoleData_NET& data = role.data;
    return {data.roleId,    data.headKey, data.faction,       data.nickname,      data.level,
            data.titleText, data.silver,  role.attack.attack, role.attack.defence};
}

RoleAchieveDetailData_NET achieveDetail(const Role& role) {
    const RoleData_NET& data = role.data;
    return {data.roleId,    data.headKey, data.faction,        data.nickname,      data.level,
            data.titleText, data.silver,  role.attack.value11, role.attack.value12};
}

RoleArenaTopDetailData_NET arenaDetail(const Role& role) {
    const RoleData_NET& data = role.data;
    return {data.roleId,    data.headKey, data.faction,        data.nickname,      data.level,
            data.titleText, data.score,   role.attack.value11, role.attack.value12};
}

}  // namespace bxxl::practice::world
