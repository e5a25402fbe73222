/*
 * Opens the weapon popups and passes a weapon's new counts on to whatever shows them. A weapon's
 * source text may be filled in from the mission table on its way into the popup. New counts go to
 * an open popup first, then through changeWeaponData, and last to the one screen that the current
 * screen id picks.
 */
#include "character/gifts/give_weapon_layer.h"
#include "character/weapons/merge_weapon_popup.h"
#include "character/weapons/new_weapon_layer.h"
#include "character/weapons/nmgv_popup.h"
#include "character/weapons/weapon_popup.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t LowestForgedGrade = 2;

// Works on its own copy and leaves the text as it came when the key is empty or has no mission
// row. Grade 1 gets the chance from value8, grade 2 the forging text.
WeaponData withMissionSource(WeaponData weapon) {
    const auto* mission = weapon.sourceKey.empty() ? nullptr : lookUp(session().missionTable, weapon.sourceKey);
    if (!mission) return weapon;
    weapon.sourceText = weapon.grade < LowestForgedGrade
                            ? fmt::sprintf(" %s %s %d ", "可能获得", "机会", mission->value8)
                            : "在家园中的锻造房锻造得到";
    return weapon;
}

}  // namespace

void LayerManage::popupWeapon(const WeaponData& weapon, WeaponPopupMode mode, int32_t target, int32_t quickBuyOffer,
                              int32_t currency) {
    open<WeaponPopup>(Slot::Shared, withMissionSource(weapon), mode, target, quickBuyOffer, currency);
}

void LayerManage::changePopupWeaponData(const RoleWeaponData_NET& weapon) {
    // The popup itself ignores counts for a weapon other than its own.
    if (auto* popup = find<WeaponPopup>()) popup->changeData(weapon.weaponCode, weapon.value5, weapon.value6);
    changeWeaponData(weapon);
    // Entered from the main menu bar the weapon screen keeps its rows until it is built again.
    const ScreenId current = currentScreen();
    if (current == ScreenId::WeaponFromHome) {
        if (auto* screen = find<NewWeaponLayer>()) {
            screen->changeData(weapon);
            screen->changeAttackDefend();
        }
    } else if (current == ScreenId::GiveWeapon) {
        if (auto* screen = find<GiveWeaponLayer>()) screen->changeData(weapon);
    }
}

void LayerManage::popupNmgv(const WeaponData& weapon) {
    open<NmgvPopup>(Slot::Shared, weapon);
}

void LayerManage::MergeWeapPopup(const std::string& text) {
    open<MergeWeaponPopup>(Slot::Prompt, text);
}

}  // namespace bxxl
