#pragma once

#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {

// Sends a request that opens with the player's role id and union id; `fields` are the ones behind those.
template <class Request, class... Fields>
void sendForOwnUnion(const Fields&... fields) {
    send(Request{Request{}.id, g_Player.roleId, g_Player.unionId, fields...});
}

// The stored combat record forgets it too, or the next refresh would bring the union back.
inline void forgetOwnUnion() {
    g_Player.unionId = 0;
    if (session().attack) session().attack->unionId = 0;
    // A union that has no formation yet is sent no record to replace this one.
    session().unionFormations.clear();
}

}  // namespace bxxl
