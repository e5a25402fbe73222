/*
 * Builds the forging panel and plays its animation. Two columns compare the weapon at its forging
 * level and at the next one, and a row below lists the materials. The button just sends a request;
 * the level is not touched here. When the answer comes, animationStart runs the spark and hammer,
 * then the finishing effect, each stage starting the next through a callback.
 */
#include "character/weapons/new_goods_up_data.h"

#include <array>

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/sheet_effect.h"

namespace bxxl {
namespace {

constexpr float NowColumn = 270, NextColumn = 626;
constexpr size_t MaterialSlots = 5;
// Where the forging effects play: the spark and the hammer a little off the others.
constexpr Point ForgeDone{528, 312}, HammerGlow{527, 310}, Hammer{529, 312};
constexpr int64_t SteepLevel = 800;  // from here on a level counts twice
constexpr int32_t ForgeGuideStep = 38;

// The slots' corners; a material stands 57 right of and 56 above its corner. The frames under them are drawn from
// corners of their own, the last three a unit to the right of the slots.
constexpr std::array<Point, MaterialSlots> MaterialSlotAt{{{276, 134}, {401, 134}, {525, 134}, {650, 134}, {775, 134}}};
constexpr std::array<float, MaterialSlots> MaterialFrameLeft{276, 401, 526, 651, 776};
constexpr float MaterialFrameBottom = 134;

// Slot 0 has its corner at 276, 134 and so its centre at 333, 190. A slot past the fifth makes
// at() throw.
Point materialCenter(size_t slot) {
    return MaterialSlotAt.at(slot) + Point{57, 56};
}

}  // namespace

std::optional<WeaponStrength> forgedStrength(const WeaponData& weapon, int32_t slot, int64_t level) {
    // Both branches meet at 800, where 2 * 800 - 800 is again 800, so the strength does not jump;
    // level 801 counts as 802. Slot 2 at level 10 makes 20 steps, which adds 280 attack and 40
    // defence to an attack weapon.
    const int64_t steps = slot * (level < SteepLevel ? level : 2 * level - SteepLevel);
    const auto grown = [&](int attack, int defence) {
        return WeaponStrength{weapon.attack + attack * steps, weapon.defence + defence * steps};
    };
    switch (weapon.type) {
        case WeaponType::Attack: return grown(14, 2);
        case WeaponType::Defence: return grown(2, 14);
        case WeaponType::Beast: return grown(8, 8);
        default: return std::nullopt;
    }
}

void addForgeBackground(View& view) {
    const PictureStyle fromCorner{.anchor = Anchor::BottomLeft};
    view.addPicture("Weapon/duanzao_bg.png", {248, 65}, fromCorner);
    for (const float left : {NowColumn, NextColumn}) view.addPicture("Weapon/duanzao.png", {left, 266}, fromCorner);
    view.addPicture("Weapon/jiantou.png", {559, 365}, fromCorner);
    for (const float left : MaterialFrameLeft)
        view.addPicture("Weapon/cailiao_bg.png", {left, MaterialFrameBottom}, fromCorner);
}

NewGoodsUpData::NewGoodsUpData(WeaponData weapon, WeaponUpData upgrade)
    : weapon_(std::move(weapon)), upgrade_(std::move(upgrade)) {}

void NewGoodsUpData::init() {
    // Read once, so both columns start from the same level. After a forging the panel has to be
    // built anew to show the new figures.
    const int64_t level = forgingLevel(weapon_.code);
    addColumn(NowColumn, level);
    addColumn(NextColumn, level + 1);
    addMaterials();
    // The finishing picture and the glow are made hidden now, and the animation merely switches
    // them on and off.
    finished_ = addPicture("Weapon/duanzao_finish.png", ForgeDone, {.z = 2});
    finished_->setVisible(false);
    hammerGlow_ = addPicture("Weapon/chuizi_bg.png", HammerGlow);
    hammerGlow_->setVisible(false);
    // Without a button, buttonBounds stays empty and the animation methods skip the button.
    if (!weapon_.usable) return;
    button_ = addButton({"Common/duanzao_normal.png", "Common/duanzao_select.png"}, {531, 82},
                        [this] { menuDuanzaoCallback(); }, {.anchor = Anchor::BottomLeft, .z = 3});
}

void NewGoodsUpData::addColumn(float left, int64_t level) {
    addPicture(weapon_.iconPath, {left + 32, 358}, {.anchor = Anchor::BottomLeft, .scale = 0.8f});
    // Comparing floats exactly works here because left is one of the two column constants, passed
    // on unchanged.
    addLabel(weapon_.name, {left == NowColumn ? 356.0f : 716.0f, 340}, {.size = 18, .maxWidth = 124});
    const auto addFigure = [&](int64_t value, float y) {
        addLabel(std::to_string(value), {left + 215, y}, {.size = 18, .maxWidth = 80});
    };
    addFigure(level, 420);
    // A weapon of unknown type shows its level and no strength.
    if (const auto strength = forgedStrength(weapon_, upgrade_.slot, level)) {
        addFigure(strength->attack, 395);
        addFigure(strength->defence, 370);
    }
}

void NewGoodsUpData::addMaterials() {
    size_t slot = 0;
    // Materials that are not needed take up no slot: needs of 0, 3, 0, 2 put kind 1 in the first
    // slot and kind 3 in the second. Past five needed kinds the rest are not drawn, which also
    // keeps materialCenter within its table.
    for (size_t kind = 0; kind < upgrade_.materials.size() && slot < MaterialSlots; ++kind) {
        const int32_t needed = upgrade_.materials[kind];
        if (needed <= 0) continue;
        // The kind's index gives the item id, so the order of the materials must match the order
        // of the ids.
        const int32_t itemId = WeaponUpData::FirstMaterialId + static_cast<int32_t>(kind);
        // A count below 0 is shown as 0.
        const int32_t owned = std::max(ownedItems(itemId), 0);
        const Point center = materialCenter(slot++);
        addPicture(fmt::sprintf("Weapon/it%d.png", itemId), center);
        // The needed number stands first: 3 needed and 2 owned reads 3/2, in red.
        addLabel(fmt::sprintf("%d/%d", needed, owned), center + Point{50, -40},
                 {.size = 16, .color = owned < needed ? Colors::Red : Colors::White, .anchor = Anchor::Right});
    }
}

void NewGoodsUpData::menuDuanzaoCallback() {
    send(pt_ROLE_WeaponCompose_REQ{.roleId = g_Player.roleId, .code = weapon_.code});
    // The rest is for the guided first forging. The step goes from 38 to 39 before the guide is
    // refreshed, and at 39 NewWeaponLayer no longer passes the button's bounds to the mask.
    if (g_Player.guideStep != ForgeGuideStep) return;
    ++g_Player.guideStep;
    screens().updateGuideOf(ScreenId::Weapon);
    screens().popupNewComerGuide();
}

void NewGoodsUpData::animationStart() {
    // With animations switched off nothing is shown and the button stays enabled.
    if (!screens().isOpenAnimation) return;
    // Held back until animationFinishCallBack, so that no further forging is requested while the
    // effects play.
    if (button_) button_->setEnabled(false);
    hammerGlow_->setVisible(true);
    // Spark and hammer start together, but the spark alone carries the callback, so the finishing
    // stage starts once.
    addAt<SheetEffect>(Hammer, "Weapon/anim_huohua.plist", 0.7f, 0.1f, [this] { animationHuohuaCallBack(); });
    addAt<SheetEffect>(Hammer, "Weapon/anim_chuizi.plist", 0.7f, 0.1f);
}

void NewGoodsUpData::animationHuohuaCallBack() {
    hammerGlow_->setVisible(false);
    finished_->setVisible(true);
    addAt<SheetEffect>(ForgeDone, "Weapon/anim_duanzao.plist", 1.4f, 0.1f, [this] { animationFinishCallBack(); });
}

void NewGoodsUpData::animationFinishCallBack() {
    // Undoes what the earlier stages left: the picture is hidden and the button works again, ready
    // for another run.
    finished_->setVisible(false);
    if (button_) button_->setEnabled(true);
}

}  // namespace bxxl
