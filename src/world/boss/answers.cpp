#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_CarbonTeam_GetNpcList_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->bossTable.set_role_Data_NET(readList<CarbonTeamNpcVOData_NET>(in));
    screens().loadingNextStep();
}

}  // namespace bxxl
