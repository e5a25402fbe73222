/*
 * Takes in changes to the player's own record, items and weapons, and refreshes the screens that
 * show them. The data is kept in g_Player and session(); screens are told only if they are already
 * built or open, apart from the puppet screen, which is obtained. During loading, the attribute,
 * title and head updates call loadingNextStep instead of refreshing anything.
 */
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/status_bars.h"

namespace bxxl {
namespace {

void redraw(ScreenId id) {
    if (Screen* screen = screens().built(id)) screen->updateData();
}

}  // namespace

void LayerManage::updatePlayerAttribute() {
    // While loading, the answer only moves the loading on; g_Player.updateData is not run.
    if (isLoadingLayer()) return loadingNextStep();
    g_Player.updateData();
    // The wooden men are measured against the player's own figures.
    if (currentScreen() == ScreenId::Puppet) {
        if (Screen* puppet = obtain(ScreenId::Puppet)) puppet->onPlayerChanged();
    }
}

void LayerManage::updatePlayerRoleAttribute() {
    g_Player.updateRole();
}

void LayerManage::updatePlayerAttackAttribute() {
    g_Player.updateAttack();
}

void LayerManage::updatePlayerDotAttribute() {
    g_Player.updateDot();
}

void LayerManage::updataXiaLvInfor() {
    if (Screen* info = built(ScreenId::PlayerInfo)) info->onPartnerChanged();
}

// The information screen redraws its level and points lines with the rest.
void LayerManage::InfoTitleUpdate() {
    redraw(ScreenId::PlayerInfo);
}

void LayerManage::updataInfoPoints() {
    redraw(ScreenId::PlayerInfo);
}

void LayerManage::updataInfoTitleIcon() {
    if (isLoadingLayer()) return loadingNextStep();
    g_Player.updateTitleList();
    if (Screen* info = built(ScreenId::PlayerInfo)) info->onTitlesChanged();
}

void LayerManage::updataOwnHead(const std::string& path) {
    g_Player.headPath = path;
    // Early in the loading the player record is still blank.
    session().headPaths[session().role ? session().role->roleId : g_Player.roleId] = path;
    // The path is stored above this line, so a head that arrives during loading is kept even
    // though no status bar is refreshed.
    if (isLoadingLayer()) return loadingNextStep();
    if (StatusBars* bars = statusBars()) bars->updateHead();
}

void LayerManage::changePointsData(int row) {
    // Only an open points popup is told, and only about the one row.
    if (Screen* points = popupAt(Slot::Points)) points->onPointsChanged(row);
}

void LayerManage::updateMissionEn() {
    if (Screen* missions = built(ScreenId::Mission)) missions->onEnergyChanged();
}

void LayerManage::updateDailyMissionBtn() {
    if (Screen* daily = popupAt(Slot::DailyMission)) daily->onQiChanged();
}

// The business screen's fees count down by this tick while they are off the screen.
void LayerManage::updateBusiessTime() {
    if (Screen* business = built(ScreenId::Business)) business->onSecond();
}

// clang-format off
void LayerManage::UpdateItemToPackage() { redraw(ScreenId::Package); }
void LayerManage::updateBlackShopData() { redraw(ScreenId::BlackShop); }
// clang-format on

void LayerManage::addItemToPackage(int32_t itemId, int32_t count) {
    // One lookup both finds and inserts: isNew tells whether the entry was just made and still has
    // to be filled.
    const auto [entry, isNew] = session().items.try_emplace(itemId);
    RoleItemData_NET& item = entry->second;
    if (isNew) {
        const auto row = session().itemTable.find(itemId);
        // An item that the table does not know is still stored, with 0 in place of the table's
        // value4.
        item = {g_Player.roleId, itemId, row == session().itemTable.end() ? 0 : row->second.value4};
    }
    // The count replaces the old one and is not added to it: 3 in store and a call with 5 leaves
    // 5. A count of 0 keeps the entry.
    item.count = count;
}

void LayerManage::changeWeaponData(const RoleWeaponData_NET& weapon) {
    // A new weapon is copied whole, then gets the player's id in value1 and 0 in value7. For a
    // known weaponCode the insert does nothing, and only value5 and value6 are taken over below;
    // all other stored fields stay as they were.
    const auto [entry, isNew] = session().weapons.try_emplace(weapon.weaponCode, weapon);
    RoleWeaponData_NET& stored = entry->second;
    if (isNew) {
        stored.value1 = g_Player.roleId;
        stored.value7 = 0;
    }
    stored.value5 = weapon.value5;
    stored.value6 = weapon.value6;
}

}  // namespace bxxl
