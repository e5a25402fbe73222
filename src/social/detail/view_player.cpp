/*
 * Asks for another player's detail and opens the screen that waits for it; for the player's own id
 * it does neither.
 */
#include "social/detail/view_player.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

bool askForDetail(int32_t roleId) {
    if (roleId == g_Player.roleId) return false;
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
    return true;
}

void viewPlayer(int32_t roleId, const std::string& headPath) {
    if (!askForDetail(roleId)) return;
    screens().SwitchLayerWithId(screens().currentScreen(), ScreenId::FriendInfo);
    // After the switch, which may be what builds the screen.
    if (Screen* detail = screens().built(ScreenId::FriendInfo)) detail->setHeadPath(headPath);
}

}  // namespace bxxl
