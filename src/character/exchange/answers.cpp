#include "net/answer_handlers.h"
#include "net/player_session.h"

namespace bxxl {

void pt_DATA_GetExchangeRules_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Never, Failure::NonZero)) return;
    session->exchangeRules = readList<ExchangeRules_NET>(in);
}

}  // namespace bxxl
