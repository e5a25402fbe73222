/*
 * Stores the role data of a recovery answer in the session, then refreshes the screens; an answer
 * for another role is dropped.
 */
#include "character/player_attribute.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_ReNew_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const auto role = read<RoleData_NET>(in);
    if (role.roleId != g_Player.roleId) return;
    session->set_play_RoleData_NET(role);
    screens().updatePlayerRoleAttribute();
}

}  // namespace bxxl
