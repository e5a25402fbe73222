/*
 * Reads the bath house answers and hands the seats to its screen. Each read moves the stream on,
 * so the fields must be taken in the order they were sent.
 */
#include "character/player_attribute.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/bath_room.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GetAdditive_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    session->bonuses = readList<GetAdditive_NET>(in);
}

void pt_ROLE_BathRoomGet_RESP_handler::handler(CInputStream in, PlayerSession*) {
    read<int8_t>(in);  // the seat list follows whatever the result
    screens().changToBathRoom(readList<BathRoom>(in));
}

void pt_ROLE_BathRoomEnter_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    // Any result but 1 is followed by a text for the player in place of a seat.
    if (read<int32_t>(in) != 1) return screens().popupPrompt(read<std::string>(in));
    screens().changeToBathcell(read<BathRoom>(in));
    // The answer replaces the session's bonuses, in the first handler above.
    send(pt_ROLE_GetAdditive_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
