#include "net/answer_handlers.h"
#include "net/player_session.h"

namespace bxxl {

void pt_ROLE_GetAdditive_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    session->bonuses = readList<GetAdditive_NET>(in);
}

}  // namespace bxxl
