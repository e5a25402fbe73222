/*
 * Supplies the reading steps that answer handlers chain together. The stream is passed by
 * reference, so each step goes on where the one before stopped, and the calls must follow the
 * order in which the answer was written.
 */
#include "character/player_updates.h"

#include "character/gains_text.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

bool readFlag(CInputStream& in) {
    // Only 1 counts as true; 0, 2 or -1 are false. The int is consumed either way, so the flag
    // must be read even if its value is not needed.
    return read<int32_t>(in) == 1;
}

void takeRole(CInputStream& in) {
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    screens().updatePlayerRoleAttribute();
}

void takeAttack(CInputStream& in) {
    session().set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    screens().updatePlayerAttackAttribute();
}

void takeRoleAndAttack(CInputStream& in) {
    // Both records are stored before the one refresh, which therefore never sees a new role beside
    // an old attack record.
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    session().set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    screens().updatePlayerAttribute();
}

void takeWeapons(CInputStream& in, GainsText* gains) {
    for (const auto& weapon : readList<RoleWeaponData_NET>(in)) {
        if (gains) gains->add(weapon);
        screens().changePopupWeaponData(weapon);
    }
}

void takeWeaponsQuietly(CInputStream& in) {
    for (const auto& weapon : readList<RoleWeaponData_NET>(in)) screens().changeWeaponData(weapon);
}

void takeSpentWeapons(CInputStream& in) {
    for (const auto& weapon : readList<RoleWeaponData_NET>(in)) {
        // The count is replaced, not reduced: with 5 owned and a record saying 3, the player has 3
        // left. Weapons that are not found are skipped.
        if (auto* owned = lookUp(session().weapons, weapon.weaponCode)) owned->value5 = weapon.value5;
    }
}

int32_t takeItem(CInputStream& in) {
    const auto item = read<RoleItemData_NET>(in);
    screens().addItemToPackage(item.itemId, item.count);
    return item.itemId;
}

void takeItems(CInputStream& in, GainsText* gains) {
    for (const auto& item : readList<RoleItemData_NET>(in)) {
        if (gains) gains->add(item);
        screens().addItemToPackage(item.itemId, item.count);
    }
}

void takeRewards(CInputStream& in, GainsText& gains) {
    takeWeapons(in, &gains);
    // The second list is stored like the first but not named in the gains.
    takeWeapons(in);
    takeItems(in, &gains);
}

void pt_ROLE_GetRoleDetail_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeRoleAndAttack(in);
}

}  // namespace bxxl
