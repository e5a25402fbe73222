/*
 * Reads the reward part of a fight's answer, stores the weapon or item in the player's data and
 * notes it in the fight's result. For any other kind nothing more is read and the result keeps its
 * values.
 */
#include "character/fight_drop.h"

#include "character/player_updates.h"
#include "net/player_session.h"
#include "protocol/display/fight_result_data.h"
#include "ui/layer_manage.h"

namespace bxxl {

void takeFightDrop(CInputStream& in, FightResultData& fight, OwnedDrop rule) {
    const auto kind = static_cast<FightReward>(read<int32_t>(in));
    if (kind == FightReward::Weapon) {
        const auto weapon = read<RoleWeaponData_NET>(in);
        auto* owned = lookUp(session().weapons, weapon.weaponCode);
        // An owned weapon takes over just the new count and keeps its other fields. A weapon not
        // owned yet is stored whole under either rule.
        if (owned && rule == OwnedDrop::CountOnly) {
            owned->value5 = weapon.value5;
        } else {
            screens().changeWeaponData(weapon);
        }
        fight.reward = kind;
        fight.rewardWeaponCode = weapon.weaponCode;
    } else if (kind == FightReward::Item) {
        fight.reward = kind;
        fight.rewardItemId = takeItem(in);
    }
}

}  // namespace bxxl
