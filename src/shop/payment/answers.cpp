#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GetTotalCharge_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always)) return;
    session->rechargeRows.set_role_Data_NET({read<GetTotalChargeData_NET>(in)});
    session->rechargeTotal = read<int32_t>(in);
    screens().loadingNextStep();
}

void pt_AI_GetOrderID_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    session->orderId = read<int32_t>(in);
}

}  // namespace bxxl
