/*
 * Sends a friend request and ends the guide's friend step with it, without waiting for the answer.
 * At another step the guide stays put.
 */
#include "social/detail/friendship.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/requests.h"
#include "ui/layer_manage.h"

namespace bxxl {

void requestFriendship(int32_t roleId) {
    send(pt_ROLE_FriendsAdd_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
    finishMakeFriendStep();
}

void finishMakeFriendStep() {
    if (g_Player.guideStep != MakeFriendStep) return;
    ++g_Player.guideStep;
    screens().UpdataFriendInfoLayerGuide();
}

}  // namespace bxxl
