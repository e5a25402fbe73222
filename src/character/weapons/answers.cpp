#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

// Loading replaces the weapons; in the game the answer only changes their counts.
void pt_ROLE_GetWeapon_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    if (!screens().isLoadingLayer()) return takeWeaponsQuietly(in);
    session->weapons = keyedBy(&RoleWeaponData_NET::weaponCode, readList<RoleWeaponData_NET>(in));
    screens().loadingNextStep();
}

}  // namespace bxxl
