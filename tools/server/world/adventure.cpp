/*
 * Builds the tables for mines, hidden spots, errands, daily tasks, gate keepers and bosses. Small
 * helpers derive costs, rewards and pictures from a row's number, so a row gives just what
 * differs. Each table is a function-local static: it is built on the first call and later calls
 * return the same rows, so pointers that findRow gives into it stay valid.
 */
#include "tools/server/world.h"

namespace bxxl::practice::world {
namespace {

// Tells how to read the drop text: as an item id in digits or as a weapon code.
constexpr int32_t DropsItem = 1, DropsWeapon = 2;

// The energy and the experience are the ones that the mission screen announces.
MissionData_NET mine(int32_t number, int32_t attack, int32_t defence) {
    // Mine 3 costs 90 energy and gives 9 experience and 150 silver.
    return {.missionId = std::to_string(number),
            .attackNeeded = attack,
            .defenceNeeded = defence,
            .energyCost = 60 + 10 * number,
            .value5 = 6 + number,   // experience
            .value6 = 50 * number,  // silver
            .value8 = 30};
}

DailyMissionData_NET hidden(int32_t id, const char* name, int32_t itemId, float chance) {
    return {
        .missionId = id, .name = name, .dropType = DropsItem, .dropItemId = std::to_string(itemId), .dropRate = chance};
}

BonusMissionData_NET errand(int32_t id, const char* name, CountedList<ID_Num> needs, int32_t dropType,
                            const char* drop) {
    // Unlike a hidden spot, an errand has a fixed rate of 1; its price is the needed items.
    return {
        .missionId = id, .name = name, .value4 = dropType, .text5 = drop, .rate = 1, .neededItems = std::move(needs)};
}

std::string villainPicture(int32_t number) {
    constexpr int32_t Pictures = 4;
    // The pictures repeat every four: number 5 gives 4 % 4 + 1, so boss_1 again. Numbers start at
    // 1.
    return fmt::format("Mission/boss_{}.png", (number - 1) % Pictures + 1);
}

RecruitBaseNPCData keeper(int32_t gate, const char* place, const char* name) {
    // Two gates share a map and strength grows with the square: gate 3 stands on map 2 with 9000,
    // 108 and 90 in amount6, value7 and value8.
    return {.value1 = gate,
            .value2 = (gate - 1) / GatesPerMap + 1,
            .text4 = place,
            .text5 = name,
            .amount6 = 1000LL * gate * gate,
            .value7 = 12 * gate * gate,
            .value8 = 10 * gate * gate,
            .text9 = villainPicture(gate)};
}

CarbonTeamNpcVOData_NET boss(int32_t id, const char* name, int64_t blood) {
    return {.npcId = id, .name = name, .blood = blood, .picture = villainPicture(id)};
}

}  // namespace

const std::vector<MissionData_NET>& missions() {
    static const std::vector<MissionData_NET> rows{
        mine(1, 0, 0),     mine(2, 60, 50),    mine(3, 150, 120),   mine(4, 300, 250),
        mine(5, 600, 500), mine(6, 1000, 800), mine(7, 1600, 1300), mine(8, 2400, 2000),
    };
    return rows;
}

// One for each hidden spot of the maps.
const std::vector<DailyMissionData_NET>& dailyMissions() {
    using namespace Item;
    static const std::vector<DailyMissionData_NET> rows{
        hidden(1, "井边捞月", Potion, 1.0f),
        hidden(2, "替阿婆找猫", Herb, 0.8f),
        hidden(3, "屋顶上的风筝", Silk, 0.5f),
        hidden(4, "醉汉的酒钱", Wine, 0.6f),
        hidden(5, "树洞里的秘密", FirstSkillBook, 0.3f),
        hidden(6, "帮铁匠拉风箱", Iron, 0.5f),
        hidden(7, "夜半琴声", QiPill, 0.4f),
        hidden(8, "迷路的货郎", Horn, 0.7f),
        hidden(9, "溪中摸石", FirstCrystal, 0.9f),
        hidden(10, "残局求解", InsightPill, 0.1f),
        hidden(11, "崖边采药", Herb, 0.5f),
        hidden(12, "月下送花", Rose, 0.3f),
    };
    return rows;
}

const std::vector<BonusMissionData_NET>& bonusMissions() {
    using namespace Item;
    // Needs are pairs of item id and count. The drops are text, so an item is written as its
    // number: "2" is FullBloodPill and "37" InsightPill.
    static const std::vector<BonusMissionData_NET> rows{
        errand(1, "郎中求药", {{Herb, 2}}, DropsItem, "2"),
        errand(2, "铁匠的心愿", {{Iron, 1}, {Wine, 1}}, DropsWeapon, Weapon::Spear),
        errand(3, "绣娘的嫁衣", {{Silk, 2}, {Rose, 1}}, DropsItem, "8"),
        errand(4, "掌柜的寿宴", {{Wine, 50}, {Herb, 20}, {Silk, 10}}, DropsItem, "37"),
    };
    return rows;
}

// The id also tells the client which screen the task's button leads to.
const std::vector<Daymission_NET>& routineTasks() {
    // Sorted by level, not by id: 13 comes before 12, and 7, 9 and 11 are unused, so a row has to
    // be found by its id and not by position.
    static const std::vector<Daymission_NET> rows{
        // id, level, name, description, target, reward
        {1, 1, "勤挖矿", "到矿区挖矿五次", 5, "银两500"},
        {2, 1, "以武会友", "挑战三位侠客", 3, "银两800"},
        {3, 1, "闻鸡起舞", "在练功室练功三次", 3, "金创药X2"},
        {4, 5, "过关斩将", "击败一位守关人", 1, "银两1000"},
        {5, 5, "名动江湖", "在个人信息里换一个称号", 1, "积分10"},
        {6, 5, "逛逛商店", "在商店买一件东西", 1, "积分10"},
        {8, 5, "千锤百炼", "锻造一次装备", 1, "绿晶石X3"},
        {10, 8, "置办家业", "购买一处地产", 1, "银两2000"},
        {13, 10, "沐浴更衣", "到浴池泡一次澡", 1, "行军散X1"},
        {12, 30, "武林大会", "在武林大会出战一次", 1, "积分20"},
        {14, 40, "为会争光", "参加一次公会战", 1, "积分30"},
        {20, 120, "时来运转", "转一次积分盘", 1, "凝气丸X1"},
        {21, 140, "木人巷", "与木人过招三次", 3, "武神丹X1"},
    };
    return rows;
}

const std::vector<RecruitBaseNPCData>& gateKeepers() {
    // Sixteen gates, MapCount times GatesPerMap; the map comes from the gate number, so a gate
    // past 16 would land on a ninth map.
    static const std::vector<RecruitBaseNPCData> rows{
        keeper(1, "渔村渡口", "泼皮牛二"),  keeper(2, "芦苇荡", "水鬼阿七"),    keeper(3, "扬州码头", "盐枭赵四"),
        keeper(4, "二十四桥", "玉面书生"),  keeper(5, "巫峡栈道", "独臂樵夫"),  keeper(6, "神女峰", "云雨婆婆"),
        keeper(7, "黑木崖下", "黑衣香主"),  keeper(8, "崖顶吊桥", "铁索头陀"),  keeper(9, "桃花阵", "哑仆"),
        keeper(10, "试剑亭", "青衫客"),     keeper(11, "襄阳城门", "守城校尉"), keeper(12, "点将台", "金甲将军"),
        keeper(13, "京城天桥", "快刀捕头"), keeper(14, "紫禁之巅", "大内总管"), keeper(15, "千尺幢", "守山剑童"),
        keeper(16, "华山绝顶", "无名老人"),
    };
    return rows;
}

const std::vector<CarbonTeamNpcVOData_NET>& bosses() {
    // Ids 1 to 4 give every boss a picture of its own.
    static const std::vector<CarbonTeamNpcVOData_NET> rows{
        boss(1, "黑风寨主", 20000),
        boss(2, "赤练仙姑", 80000),
        boss(3, "铁掌魔君", 300000),
        boss(4, "幽冥教主", 1000000),
    };
    return rows;
}

}  // namespace bxxl::practice::world
