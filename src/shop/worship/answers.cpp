/*
 * Takes the answer to a worship, reading role, worship record and message in stream order; the
 * record is stored before updateGodData because badge counts derive from it.
 */
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GainGods_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    takeRole(in);
    session->set_play_RoleGodData_NET(read<RoleGodData_NET>(in));
    screens().popupPrompt(read<std::string>(in));
    screens().updateBlackShopData();
    screens().updateGodData();
}

}  // namespace bxxl
