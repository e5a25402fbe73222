/*
 * Reads the answers to getting, adding and cancelling a GM question, which share one layout: after
 * the failure check comes an int32, and a question record is read only if that is 1.
 */
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/chat_records.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

void takeQuestion(CInputStream& in) {
    // Comes before the failure check, so that a failed answer ends the wait too.
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    if (read<int32_t>(in) == 1) screens().updataGMMessageChat(read<onlineHelp>(in));
}

}  // namespace

void pt_ROLE_GetOnlineHelp_RESP_handler::handler(CInputStream in, PlayerSession*) {
    takeQuestion(in);
}

void pt_ROLE_AddOnlineHelp_RESP_handler::handler(CInputStream in, PlayerSession*) {
    takeQuestion(in);
}

void pt_ROLE_CancelOnlineHelp_RESP_handler::handler(CInputStream in, PlayerSession*) {
    takeQuestion(in);
}

}  // namespace bxxl
