/*
 * Holds the item catalogue and the exchange rules as constant tables built in code. Small builders
 * turn short argument lists into full rows: item makes the common row, and the other item builders
 * call it and then overwrite or add the fields that set their kind apart. Each table is a local
 * static, so it is built on the first call and later calls return a reference to the same rows.
 * findItem searches the catalogue, and the shop goods take their names and descriptions from it.
 */
#include "tools/server/world.h"

namespace bxxl::practice::world {
namespace {

enum Page : int32_t { NoPage = 0, Medicine = 1, Crystals = 2, Sundries = 9 };

// Fills the row by position, so the order of the values has to follow the order of the fields in
// ItemData_NET.
ItemData_NET item(int32_t id, const char* name, Page page, int32_t type, int32_t quality, int icon, const char* text) {
    // Whether an item can be used follows from its type alone. Horn is Plain, so its flag becomes
    // 0, while StarterGift is a Gift and gets 1. A new type counts as usable unless it is added
    // here.
    const bool usable = type != ItemType::Plain && type != ItemType::Blueprint && type != ItemType::Crystal;
    return {id, name, page, type, usable, quality, text, fmt::format("item_{}.png", icon)};
}

// The type is fixed to Effect, so the row always starts out as usable. The effect is a keyword
// with a number: Potion carries {"bl", 100}, the 100 points of blood that its text promises.
ItemData_NET withEffect(int32_t id, const char* name, Page page, STR_NUM effect, int32_t quality, int icon,
                        const char* text) {
    ItemData_NET row = item(id, name, page, ItemType::Effect, quality, icon, text);
    row.effects = {std::move(effect)};
    return row;
}

// Used from the training room, never from the bag.
ItemData_NET trainingAid(int32_t id, const char* name, Page page, const char* keyword, int icon, const char* text) {
    ItemData_NET row = withEffect(id, name, page, {keyword, 1}, 3, icon, text);
    // item has set this flag to 1, because the type is Effect. It must be cleared after the row is
    // built, or the aid would count as usable like a medicine.
    row.value5 = 0;
    return row;
}

// A blueprint reuses the effects list for its materials and names what it makes in products,
// always one piece. Weapons appear by code and items by bare number: SwordBlueprint takes two
// "we102", three of item 401 and five of item 801 for one "we103".
ItemData_NET blueprint(int32_t id, const char* name, int32_t quality, std::vector<STR_NUM> materials,
                       const char* code) {
    ItemData_NET row = item(id, name, Sundries, ItemType::Blueprint, quality, 20, "集齐材料，便可照图打造。");
    row.effects = std::move(materials);
    row.products = {{code, 1}};
    return row;
}

// The picture is named after the item id instead of an icon number, so 802 shows "it802.png". The
// icon 0 passed to item is only a filler, and the next line but one replaces the key made from it.
ItemData_NET crystal(int32_t id, const char* name, int32_t quality) {
    ItemData_NET row = item(id, name, Crystals, ItemType::Crystal, quality, 0, "矿区所产，可用于强化装备。");
    row.pictureKey = fmt::format("it{}.png", id);
    return row;
}

// Kind 0 trades goods for goods, and the whole cost list is needed. Rule 2 takes ten "it801" and
// five "it802" for one "it803". Items carry the prefix "it" here, unlike in the blueprints'
// materials.
ExchangeRules_NET barter(int32_t id, CountedList<NeedWeapon_NET> cost, NeedWeapon_NET goods) {
    return {.ruleId = id, .kind = 0, .needed = std::move(cost), .given = {std::move(goods)}};
}

// Kind 1 takes a single piece of the code and gives points under the code "sc". Rule 12 turns one
// "it37" into 200.
ExchangeRules_NET forPoints(int32_t id, const char* code, int32_t points) {
    return {.ruleId = id, .kind = 1, .needed = {{code, 1}}, .given = {{"sc", points}}};
}

}  // namespace

// The reference and pointers to its rows stay valid until the program ends, since the table is
// never changed after it is built. The blueprints and exchange rules refer to items by number in
// text, which the compiler cannot check, so a changed id must be changed there too.
const std::vector<ItemData_NET>& items() {
    using namespace Item;
    static const std::vector<ItemData_NET> rows{
        withEffect(Potion, "金创药", Medicine, {"bl", 100}, 0, 1, "行走江湖必备，恢复100点血。"),
        withEffect(FullBloodPill, "玉露丸", Medicine, {"blp", 100}, 2, 2, "采清晨花露炼成，恢复全部血。"),
        withEffect(EnergyPowder, "行军散", Medicine, {"en", 200}, 0, 3, "提神醒脑，恢复200点能量。"),
        withEffect(FullEnergyPill, "大还丹", Medicine, {"enp", 100}, 3, 4, "一粒下肚，能量全满。"),
        withEffect(QiPill, "凝气丸", Medicine, {"el", 5}, 1, 5, "气沉丹田，恢复5点气。"),
        withEffect(6, "通玄令", Sundries, {"skillvip", 1}, 3, 6, "持此令者，可得高人指点一门功夫。"),
        withEffect(7, "易容丹", Medicine, {"sexmaker", 1}, 4, 7, "服下之后，连师父也分不清男女。"),
        withEffect(8, "同心结", Sundries, {"marry", 1}, 4, 8, "红绳一系，结为侠侣。"),
        withEffect(9, "忘情水", Sundries, {"divorce", 1}, 2, 9, "饮下此杯，相忘于江湖。"),
        item(Horn, "喇叭", Sundries, ItemType::Plain, 0, 10, "千里传音，让全江湖都听见。"),
        trainingAid(InsightPill, "武神丹", Medicine, "skillInsight", 11, "在练功室顿悟，当前一层立刻圆满。"),
        item(StarterGift, "新手礼包", Sundries, ItemType::Gift, 1, 12, "师父塞进行囊的一点心意。"),
        item(56, "侠客礼盒", Sundries, ItemType::GiftBox, 2, 13, "打开可得银两与丹药。"),
        item(57, "兵器匣", Sundries, ItemType::WeaponGift, 3, 14, "沉甸甸的，里面是一件兵器。"),
        item(Rose, "红玫瑰", Sundries, ItemType::LoveGift, 2, 15, "送给侠侣，增加爱情值。"),
        item(FirstTournamentBox, "天时宝箱", Sundries, ItemType::GiftBox, 2, 14, "武林大会的彩头。"),
        item(62, "地利宝箱", Sundries, ItemType::GiftBox, 3, 14, "武林大会的厚礼。"),
        item(63, "人和宝箱", Sundries, ItemType::GiftBox, 4, 14, "武林大会的头彩。"),
        item(ContestBook, "招亲书", Sundries, ItemType::Plain, 2, 19, "女侠凭此摆下擂台，比武招亲。"),
        trainingAid(FirstSkillBook, "吐纳残卷", Sundries, "skillBook", 16, "可开启吐纳心法的下一层。"),
        trainingAid(102, "踏雪残卷", Sundries, "skillBook", 17, "可开启踏雪无痕的下一层。"),
        trainingAid(103, "金钟残卷", Sundries, "skillBook", 18, "可开启金钟罩的下一层。"),
        item(RenameCard, "改名卡", Sundries, ItemType::Rename, 4, 19, "行不更名？改一次也无妨。"),
        blueprint(SwordBlueprint, "倚天剑图纸", 1, {{"we102", 2}, {"401", 3}, {"801", 5}}, "we103"),
        blueprint(302, "萍踪衣图纸", 2, {{"we202", 1}, {"402", 4}, {"802", 5}}, "we204"),
        blueprint(303, "碧霄剑图纸", 6, {{"we107", 1}, {"401", 99}, {"808", 50}}, "we108"),
        // The only kind that the VIP centre lists for the veteran, and so the way to the world map.
        blueprint(304, "霸王枪图纸", 0, {{"401", 20}, {"801", 5}}, "we102"),
        item(Iron, "玄铁", Sundries, ItemType::Plain, 2, 21, "天外陨铁，铸剑的上好材料。"),
        item(Silk, "天蚕丝", Sundries, ItemType::Plain, 2, 22, "轻若无物，刀剑难断。"),
        item(Herb, "灵芝", Sundries, ItemType::Plain, 1, 23, "长在悬崖边，郎中正缺这一味。"),
        item(Wine, "女儿红", Sundries, ItemType::Plain, 1, 24, "埋了十八年，隔着坛子都香。"),
        crystal(FirstCrystal, "绿晶石", 0),
        crystal(802, "蓝晶石", 0),
        crystal(803, "黄晶石", 1),
        crystal(804, "红晶石", 2),
        crystal(805, "橙晶石", 3),
        crystal(806, "紫晶石", 4),
        crystal(807, "黑晶石", 5),
        crystal(808, "白晶石", 6),
        item(Ingot, "元宝", NoPage, ItemType::Plain, 4, 13, "江湖上的硬通货。"),
    };
    return rows;
}

const std::vector<ExchangeRules_NET>& exchangeRules() {
    static const std::vector<ExchangeRules_NET> rows{
        barter(1, {{"it403", 2}}, {"it2", 1}),
        barter(2, {{"it801", 10}, {"it802", 5}}, {"it803", 1}),
        barter(3, {{"we101", 2}, {"it401", 1}}, {"we102", 1}),
        barter(4, {{"it808", 99}, {"we307", 1}}, {"we308", 1}),
        forPoints(11, "it1", 10),
        forPoints(12, "it37", 200),
        forPoints(13, "we202", 500),
        forPoints(14, "we306", 90000),
    };
    return rows;
}

// The result points into the shared table, so the caller must not free it.
const ItemData_NET* findItem(int32_t itemId) {
    return findRow(items(), &ItemData_NET::itemId, itemId);
}

}  // namespace bxxl::practice::world
