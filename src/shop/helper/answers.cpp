#include "net/answer_handlers.h"
#include "net/player_session.h"

namespace bxxl {

void pt_ROLE_GetGods_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    session->set_play_RoleGodData_NET(read<RoleGodData_NET>(in));
}

}  // namespace bxxl
