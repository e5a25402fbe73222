/*
 * Supplies the tables for the mall, VIP levels, gods, activities and their reward tiers. Every row
 * of the mall goes through goods, which derives the currency from the page, while item and weapon
 * look up names in the other catalogues so that a name is written only once. onOffer and limited
 * wrap a finished row and change a few fields, so they can be put around any of the builders.
 * Activities and reward tiers are separate tables, linked by the group number.
 */
#include "tools/server/world.h"

namespace bxxl::practice::world {
namespace {

enum Page : int32_t { VipPage = 0, GoldPage = 1, SecondPage = 2, RechargePage = 4, PointsPage = 5 };
enum Currency : int32_t { Gold = 1, Platform = 2, Points = 3 };
// Tells how to read the reference of a row: an item id for AnItem and a weapon code for AWeapon.
enum GoodsType : int32_t {
    FullBlood = 1,
    FullQi = 2,
    AttributePoints = 3,
    Pack = 4,
    AnItem = 5,
    AWeapon = 6,
    FullEnergy = 7
};

// The price is stored twice, as text in text7 and as a number in value13. The two are equal until
// onOffer lowers the second.
ShopData_NET goods(int32_t id, Page page, GoodsType type, std::string reference, int32_t price, std::string name,
                   std::string description) {
    // The page alone fixes the currency: Points on PointsPage, Platform on RechargePage and Gold
    // on all others. FullBlood is therefore sold for 5 Gold as 101 and for 50 Points as 501, with
    // nothing else said about it.
    return {.goodsId = id,
            .text3 = std::move(name),
            .text4 = std::move(description),
            .value5 = page,
            .value6 = page == PointsPage     ? Points
                      : page == RechargePage ? Platform
                                             : Gold,
            .text7 = std::to_string(price),
            .value9 = type,
            .text10 = std::move(reference),
            .value13 = price};
}

// The mall lists only goods that name an item, so a service borrows the id of one.
ShopData_NET service(int32_t id, Page page, GoodsType type, int32_t price, const char* name, const char* description) {
    // The borrowed id fills only the reference. The type still says which service it is, and the
    // name and text are the caller's.
    return goods(id, page, type, std::to_string(Item::Ingot), price, name, description);
}

ShopData_NET item(int32_t id, Page page, int32_t itemId, int32_t price) {
    // The item must be in items(), as the pointer is used unchecked. Name and description are
    // copied from there.
    const ItemData_NET& row = *findItem(itemId);
    return goods(id, page, AnItem, std::to_string(itemId), price, row.name, row.text7);
}

ShopData_NET weapon(int32_t id, Page page, const char* code, int32_t price) {
    // Here too the code must belong to a known weapon, since its name is read without a check.
    return goods(id, page, AWeapon, code, price, findWeapon(code)->name, "名家所制，买下即可装备。");
}

// The price is in Platform currency and the gold is what the buyer gets. Pack 402 costs 5 and
// carries 60, both in value11 and in the key "gold60".
ShopData_NET pack(int32_t id, int32_t price, int32_t gold) {
    ShopData_NET row = goods(id, RechargePage, Pack, std::to_string(Item::Ingot), price, fmt::format("{}元宝", gold),
                             fmt::format("{}元", price));
    row.text2 = fmt::format("gold{}", gold);
    row.value11 = gold;
    return row;
}

// Takes the row by value, so it works on a copy of its own. Only value13 gets the lower price and
// text7 keeps the old one: goods 106 hold "50" in text7 and 40 in value13.
ShopData_NET onOffer(ShopData_NET row, int32_t price) {
    row.value13 = price;
    row.text16 = "2099-12-31";
    return row;
}

// Sets the stock in value14, which stays at its default for goods without a limit.
ShopData_NET limited(ShopData_NET row, int32_t stock) {
    row.value14 = stock;
    return row;
}

// The id joins group and number: group 2, number 1 gives 201. Ids stay unique as long as a group
// has fewer than 100 tiers. The seconds matter only to the group for time online, and the others
// leave them at 0.
HortationVOData tier(int32_t group, int32_t number, const char* text, int32_t secondsOnline = 0) {
    return {.value1 = 100 * group + number, .value2 = group, .value3 = number, .value5 = secondsOnline, .text9 = text};
}

}  // namespace

const std::vector<ShopData_NET>& shopGoods() {
    using namespace Item;
    // Building this table calls findItem and findWeapon. As the item table is a local static too,
    // it is made on demand, and the order in which source files are initialised plays no part.
    static const std::vector<ShopData_NET> rows{
        service(101, GoldPage, FullBlood, 5, "满血", "立刻恢复全部血。"),
        service(102, GoldPage, FullQi, 10, "满气", "立刻恢复全部气。"),
        service(103, GoldPage, FullEnergy, 10, "满能量", "立刻恢复全部能量。"),
        service(104, GoldPage, AttributePoints, 30, "升级点数", "获得3点升级点数。"),
        item(105, GoldPage, Potion, 2),
        onOffer(item(106, GoldPage, InsightPill, 50), 40),
        limited(item(107, GoldPage, RenameCard, 100), 5),
        item(108, GoldPage, Horn, 1),
        weapon(109, GoldPage, "we104", 300),
        item(110, GoldPage, Rose, 9),
        item(111, GoldPage, FirstCrystal, 3),

        item(201, SecondPage, Iron, 15),
        item(202, SecondPage, Silk, 15),

        pack(401, 1, 10),
        pack(402, 5, 60),
        pack(403, 12, 150),
        pack(404, 20, 300),
        pack(405, 50, 800),
        pack(406, 100, 1700),
        pack(407, 500, 9000),

        service(501, PointsPage, FullBlood, 50, "满血", "立刻恢复全部血。"),
        item(502, PointsPage, EnergyPowder, 30),
        item(503, PointsPage, FirstSkillBook, 120),
        weapon(504, PointsPage, "we302", 600),

        item(601, VipPage, FullEnergyPill, 8),
        onOffer(item(602, VipPage, SwordBlueprint, 80), 60),
        limited(weapon(603, VipPage, "we305", 888), 3),
    };
    return rows;
}

// The levels run from 1 without a gap, and value2 rises with them.
const std::vector<VipData_NET>& vipLevels() {
    static const std::vector<VipData_NET> rows{
        {.vipLevel = 1, .value2 = 100, .text7 = "开启VIP商城，可领取VIP1礼包。"},
        {.vipLevel = 2, .value2 = 1000, .text7 = "开启一键合成，可领取VIP2礼包。"},
        {.vipLevel = 3, .value2 = 5000, .text7 = "开启挂机，可领取VIP3礼包。"},
    };
    return rows;
}

const std::vector<GodData_NET>& gods() {
    static const std::vector<GodData_NET> rows{
        {.godId = 1, .name = "小祭", .value8 = 5},
        {.godId = 2, .name = "大祭", .value8 = 3},
        {.godId = 3, .name = "神祭", .value8 = 1},
    };
    return rows;
}

const std::vector<MainMenuActivityData_NET>& activities() {
    static const std::vector<MainMenuActivityData_NET> rows{
        // id, name, content, start, end, two unused, days left
        {1, "踏青寻宝", "活动期间，各处隐藏任务都藏着好东西，四处点点看吧。", "03-01", "03-15", 0, 0, 7},
        {2, "华山论剑", "武林大会前十名，可得神兵宝箱一只。", "03-05", "03-31", 0, 0, 23},
    };
    return rows;
}

// The gift-pack page knows its six activities by their place in the table, so the recharge activities come last.
const std::vector<ActDetailVOData>& activityDetails() {
    // The fourth column links to the group in rewardTiers(). The first six rows have groups 1 to
    // 6, equal to their ids, and a 0 marks an activity without tiers.
    static const std::vector<ActDetailVOData> rows{
        // id, name, kind, reward group, content
        {1, "连续登录", 1, 1, "天天来江湖，天天有好礼。"},
        {2, "在线礼包", 2, 2, "在线满一段时间即可领取。"},
        {3, "升级礼包", 1, 3, "等级越高，礼包越厚。"},
        {4, "闯关礼包", 1, 4, "击败守关人，领取过关奖励。"},
        {5, "七日礼包", 1, 5, "初入江湖的七天，每天一份。"},
        {6, "侠友礼包", 1, 6, "结交的侠友越多，奖励越多。"},
        {7, "首充双倍", 0, 0, "第一次充值，元宝加倍奉上。"},
        {8, "累充有礼", 0, 0, "累计充值满1000元宝，赠送麒麟一只。"},
    };
    return rows;
}

// Two tiers for each group from 1 to 6. In group 2 the seconds must agree with the text: 300 are
// the 5 minutes and 900 the 15 minutes it names. A new group also needs its row in
// activityDetails().
const std::vector<HortationVOData>& rewardTiers() {
    static const std::vector<HortationVOData> rows{
        tier(1, 1, "登录1天：金创药X2"),        tier(1, 2, "登录2天：行军散X2"),
        tier(2, 1, "在线5分钟：银两1000", 300), tier(2, 2, "在线15分钟：凝气丸X1", 900),
        tier(3, 1, "达到10级：霸王枪X1"),       tier(3, 2, "达到30级：武神丹X1"),
        tier(4, 1, "通过第2关：绿晶石X5"),      tier(4, 2, "通过第4关：蓝晶石X5"),
        tier(5, 1, "第一天：侠客礼盒X1"),       tier(5, 2, "第二天：兵器匣X1"),
        tier(6, 1, "侠友5人：喇叭X3"),          tier(6, 2, "侠友10人：红玫瑰X3"),
    };
    return rows;
}

}  // namespace bxxl::practice::world
