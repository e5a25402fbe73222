/*
 * Keeps the chosen weapons and derives the crystal, the chance and the button's state from them.
 * updatedata and datarest change the choice and then call updateMergeState, which redraws
 * everything that depends on it. targetGrade is the value the rest hangs on: it combines isFull,
 * objection and getWeapMaxlevel, and the crystal, the chance and the shop offer follow from it.
 * Crystal stock is read from the session, so updateMergeState must also run after the stock
 * changes.
 */
#include "character/compose/merge_layer.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

struct Crystal {
    int32_t grade;  // of the weapon that it makes
    const char* name;
    const char* code;
    const char* picture;
    int32_t sureWorth;  // weapons worth this much together never fail
};

// clang-format off
constexpr Crystal Crystals[] = {
    {2, "蓝晶石", "we840", "Weapon/we840.png", 53},
    {3, "绿晶石", "we839", "Weapon/we845.png", 202},
    {4, "黄晶石", "we838", "Weapon/we838.png", 600},
    {5, "红晶石", "we843", "Weapon/we843.png", 1019},
    {6, "橙晶石", "we837", "Weapon/we837.png", 2820},
    {7, "紫晶石", "we842", "Weapon/we842.png", 4520},
};
// clang-format on

// The grade from which a city's smith gives up.
struct Limit {
    int32_t city;
    int32_t grade;
    const char* text;
};

// A city without a row sets no limit. In city 2 a weapon of grade 3 passes, while one of grade 4
// brings up the text.
constexpr Limit Limits[] = {
    {2, 4, "这种装备我从未见过，也许我师兄知道，他在黑木崖的坎离居呢。"},
    {4, 6, "这种装备我从未见过，普天之下，只有我师父才能锻造，他隐居在京城赤炎楼。"},
    {7, 7, "这是神器啊，说不定三件紫装可以合成出惊天地泣鬼神的好东西，老夫正在潜心研究，你过段时间来看看吧。"},
};

// Can't clash with a real target, which is at least 2, and no crystal has this grade, so
// crystalFor gives null for it.
constexpr int32_t NoTarget = 1;
constexpr Rect CrystalFrame{160, 196, 160, 150};

const Crystal* crystalFor(int32_t grade) {
    const auto* found = std::ranges::find(Crystals, grade, &Crystal::grade);
    return found == std::end(Crystals) ? nullptr : found;
}

// The frames' centres lie 140 apart, at x 100, 240 and 380.
Rect frameArea(size_t frame) {
    return Rect::around({100 + 140.0 * frame, 466}, {120, 130});
}

}  // namespace

bool MergeLayer::isCrystal(const std::string& code) {
    return std::ranges::any_of(Crystals, [&](const Crystal& crystal) { return code == crystal.code; });
}

// A grade that no crystal makes gets the code of the first row, so the result is never empty.
std::string MergeLayer::getRoleStoneIDbyLevel(int32_t grade) {
    const Crystal* crystal = crystalFor(grade);
    return crystal ? crystal->code : Crystals[0].code;
}

bool MergeLayer::getRoleStonebyLevel(int32_t grade) {
    return ownedWeapons(getRoleStoneIDbyLevel(grade)) != 0;
}

int32_t MergeLayer::getMergeProbyLevel(int32_t grade, int64_t worth) {
    const Crystal* crystal = crystalFor(grade);
    // From sureWorth up the chance is capped at 100.
    if (!crystal || worth >= crystal->sureWorth) return 100;
    const auto shortfall = static_cast<float>(crystal->sureWorth - std::max<int64_t>(worth, 0));
    // The chance is the share of sureWorth reached, cut to a whole number: for grade 2, a worth of
    // 40 falls 13 short of 53, and 1 - 13 / 53 gives 75. A worth of 0 or less gives 0.
    return static_cast<int32_t>((1 - shortfall / static_cast<float>(crystal->sureWorth)) * 100);
}

void MergeLayer::init() {
    addPicture("Merge/merge_bg.png", ScreenCenter);
    for (size_t frame = 0; frame < Frames; ++frame) {
        addPanel("Merge/merge_wframe.png", frameArea(frame));
        addTapArea(frameArea(frame), [this, frame] { onFrame_(frame); });
    }
    addPanel("Merge/merge_sframe.png", CrystalFrame);
    // The tap opens the shop only while the crystal is the one thing lacking; otherwise it does
    // nothing.
    addTapArea(CrystalFrame, [this] {
        if (const ShopData_NET* offer = crystalOffer()) screens().popupShopShow(*offer);
    });
    addAt<engine::ColorLayer>(CrystalFrame.origin() + Point{10, 10}, Parchment, 255, Size{CrystalFrame.width - 20, 28});
    // Holds what changes with the choice, so that updateMergeState can empty it without touching
    // the frames and tap areas.
    contents_ = addGroup();
    probability_ = addLabel({}, {240, 176}, {.color = Parchment});
    merge_ = addButton({"Merge/merge_norm.png", "Merge/merge_selc.png", "Merge/merge_no.png"}, {240, 130},
                       [this] { menuMergeCallback(); });
    // Has to follow the lines above, as it uses contents_, probability_ and merge_.
    updateMergeState();
}

bool MergeLayer::isFull() const {
    return std::ranges::all_of(chosen_, [](const auto& weapon) { return weapon.has_value(); });
}

// Starts at 1, so an empty choice counts as grade 1.
int32_t MergeLayer::getWeapMaxlevel() const {
    int32_t highest = 1;
    for (const auto& weapon : chosen_) {
        if (weapon) highest = std::max(highest, weapon->grade);
    }
    return highest;
}

int32_t MergeLayer::targetGrade() const {
    // The best weapon alone decides: grades 2, 2 and 3 aim at grade 4.
    return isFull() && !objection() ? getWeapMaxlevel() + 1 : NoTarget;
}

// Judges a half-filled choice as well, so the smith objects as soon as one weapon is beyond him.
const char* MergeLayer::objection() const {
    for (const Limit& limit : Limits) {
        if (limit.city == g_Player.currentMap && getWeapMaxlevel() >= limit.grade) return limit.text;
    }
    return nullptr;
}

void MergeLayer::updatedata(size_t frame, const WeaponData& weapon) {
    // at() throws for a frame number outside the panel.
    chosen_.at(frame) = weapon;
    updateMergeState();
    // The objection goes first and ends the call, so at most one popup is raised. Without it, a
    // full choice always has a real target in the next line.
    if (const char* text = objection()) return screens().MergeWeapPopup(text);
    if (isFull() && !getRoleStonebyLevel(targetGrade())) drawMergeStonePrompt(targetGrade());
}

void MergeLayer::datarest() {
    chosen_ = {};
    updateMergeState();
}

void MergeLayer::updateMergeState() {
    // Read once so that the crystal, the chance and the button are all judged by the same grade.
    const int32_t grade = targetGrade();
    contents_->removeAllChildren();
    int64_t worth = 0;
    for (size_t frame = 0; frame < Frames; ++frame) {
        drawMergeWeapon(frame);
        // Sums the ordering values, not the grades; this is the worth that sureWorth is measured
        // against.
        if (chosen_[frame]) worth += chosen_[frame]->ordering;
    }
    drawMergeStone(grade);
    // Merging needs three weapons, no objection and the crystal in stock. Until then the chance
    // shows 0% and the button is disabled.
    const bool ready = grade != NoTarget && getRoleStonebyLevel(grade);
    probability_->setText(fmt::sprintf("%s%d%%", "合成概率", ready ? getMergeProbyLevel(grade, worth) : 0));
    merge_->setEnabled(ready);
}

void MergeLayer::drawMergeWeapon(size_t frame) {
    const auto& weapon = chosen_[frame];
    const Rect area = frameArea(frame);
    contents_->addPicture(weapon ? weapon->iconPath : "Merge/weunknown.png", area.center());
    contents_->addLabel(weapon ? weapon->name : "选择一件武器", {area.center().x, area.y - 16}, {.size = 18});
}

void MergeLayer::drawMergeStone(int32_t grade) {
    const Crystal* crystal = crystalFor(grade);
    // Red marks a crystal that is needed and not owned. Without a target nothing is needed yet, so
    // the caption stays black.
    const bool lacking = grade != NoTarget && !getRoleStonebyLevel(grade);
    contents_->addPicture(crystal ? crystal->picture : "Weapon/we841.png", CrystalFrame.center() + Point{0, 18});
    contents_->addLabel(crystal ? fmt::sprintf("%sx1", crystal->name) : "神秘晶石",
                        {CrystalFrame.center().x, CrystalFrame.y + 24},
                        {.color = lacking ? Colors::Red : Colors::Black});
}

void MergeLayer::drawMergeStonePrompt(int32_t grade) {
    const Crystal* crystal = crystalFor(grade);
    screens().MergeWeapPopup(
        crystal ? fmt::format("我需要一颗{}这玩意儿我听说商店里有卖的，找到了再来找我！", crystal->name) : "");
}

// The pointer leads into the session's shop table, so use it at once and don't keep it across a
// change of that table.
const ShopData_NET* MergeLayer::crystalOffer() const {
    constexpr int32_t weaponGoods = 6, goldPage = 1;
    const int32_t grade = targetGrade();
    if (grade == NoTarget || getRoleStonebyLevel(grade)) return nullptr;
    for (const ShopData_NET& goods : session().shopTable) {
        // The first row that matches the kind of goods, the crystal's code and the shop page is
        // taken; the same crystal on another page is passed over.
        if (goods.value9 == weaponGoods && goods.text10 == getRoleStoneIDbyLevel(grade) && goods.value5 == goldPage) {
            return &goods;
        }
    }
    return nullptr;
}

// The wait overlay keeps a second request from being sent before the answer.
void MergeLayer::menuMergeCallback() {
    screens().showLoading();
    send(pt_ROLE_WeaponCompose_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
