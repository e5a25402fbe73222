/*
 * Takes the answer to a gift of a weapon: on success it reads the role, the single weapon and the
 * weapon list, in that order.
 */
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_PRESENT_RESP_handler::handler(CInputStream in, PlayerSession*) {
    const Result result = readResult(in);
    if (!result.isError()) screens().disMissLoading();
    if (failed(result, Prompt::OnRefusalOnly)) return;
    takeRoleAndAttack(in);
    screens().changePopupWeaponData(read<RoleWeaponData_NET>(in));
    takeWeapons(in);
}

}  // namespace bxxl
