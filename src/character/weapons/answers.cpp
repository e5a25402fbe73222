/*
 * Applies the server's answers about weapons: the list, buying, selling, boxes, forging and
 * composing. Each handler first checks for a refusal, then reads the parts of the answer one after
 * another from the same stream, so the reads cannot change places. The helpers above the handlers
 * hold the sequences that several answers share.
 */
#include "character/catalog.h"
#include "character/compose/compose_host.h"
#include "character/player_updates.h"
#include "character/weapons/new_weapon_layer.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// The weapon that the request was about, then the others that it changed. Returns the first.
RoleWeaponData_NET takeTrade(CInputStream& in) {
    // The role part lies before the weapon in the stream and has to be read first, even by callers
    // that want just the weapon.
    takeRoleAndAttack(in);
    auto weapon = read<RoleWeaponData_NET>(in);
    screens().changePopupWeaponData(weapon);
    takeWeapons(in);
    return weapon;
}

bool forgeRefused(CInputStream& in) {
    const Result result = readResult(in, Failure::NonZero);
    // Comes before the result is judged, so a refusal ends the loading display too.
    screens().disMissLoading();
    if (result.failed) screens().MergeWeapPopup(result.text);
    return result.failed;
}

// Takes a list of items, and returns the last blueprint among them that the bag knew before, or 0.
int32_t takeMaterials(CInputStream& in) {
    int32_t blueprintId = 0;
    for (const auto& item : readList<RoleItemData_NET>(in)) {
        const auto* row = lookUp(session().itemTable, item.itemId);
        // The bag is asked before addItemToPackage below, or a blueprint gained just now could
        // pass for one known before.
        if (row && row->value4 == ItemType::Blueprint && session().items.contains(item.itemId))
            blueprintId = item.itemId;
        screens().addItemToPackage(item.itemId, item.count);
    }
    return blueprintId;
}

void takeComposed(CInputStream& in) {
    takeRoleAndAttack(in);
    takeSpentWeapons(in);
    for (const auto& gained : readList<RoleWeaponData_NET>(in)) {
        // A record that findWeapon cannot resolve gets no popup, but its change is still passed
        // on.
        if (const auto weapon = findWeapon(gained)) screens().popupNmgv(*weapon);
        screens().changePopupWeaponData(gained);
    }
    takeWeaponsQuietly(in);
    const int32_t blueprintId = takeMaterials(in);
    // The cast gives null when the current layer is not a ComposeHost, and then there is nobody to
    // show the blueprint to.
    if (auto* host = dynamic_cast<ComposeHost*>(screens().currentLayer())) host->showMergeInfo(blueprintId);
}

}  // namespace

// Loading replaces the weapons; in the game the answer only changes their counts.
void pt_ROLE_GetWeapon_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // Outside loading the answer must not reach loadingNextStep, so it ends here.
    if (!screens().isLoadingLayer()) return takeWeaponsQuietly(in);
    session->weapons = keyedBy(&RoleWeaponData_NET::weaponCode, readList<RoleWeaponData_NET>(in));
    screens().loadingNextStep();
}

void pt_ROLE_BuyWeapon_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::OnRefusalOnly)) takeTrade(in);
}

void pt_ROLE_BuyWeaponFast_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::OnRefusalOnly)) takeTrade(in);
}

void pt_ROLE_SellWeapon_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::OnRefusalOnly)) takeTrade(in);
}

void pt_ROLE_BuyWeaponBox_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // takeTrade runs before the lookup, so the trade is taken in even when there is no weapon to
    // show.
    if (const auto weapon = findWeapon(takeTrade(in))) screens().popupNmgv(*weapon);
}

void pt_ROLE_WeaponCompose_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (forgeRefused(in)) return;
    takeRoleAndAttack(in);
    for (const auto& forged : readList<RoleWeaponData_NET>(in)) {
        // Copies value7 alone, and just into weapons the session already holds; an unknown code is
        // skipped.
        if (auto* owned = lookUp(session->weapons, forged.weaponCode)) owned->value7 = forged.value7;
    }
    takeItems(in);
    // Comes after the weapons and items are taken in, because NewWeaponLayer rebuilds its forging
    // panel here and reads the level and the item counts afresh.
    if (auto* screen = screens().find<NewWeaponLayer>()) screen->animationStart();
}

void pt_ROLE_WeaponComposeFast_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!forgeRefused(in)) takeComposed(in);
}

void pt_ROLE_WeaponComposeAll_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!forgeRefused(in)) takeComposed(in);
}

}  // namespace bxxl
