#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GetMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->missions.set_role_Data_NET(keyedBy(&RoleMissionData_NET::missionId, readList<RoleMissionData_NET>(in)));
    screens().loadingNextStep();
}

void pt_ROLE_BonusGetMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->bonusMissions.set_role_Data_NET(
        keyedBy(&RoleBonusMissionData_NET::missionId, readList<RoleBonusMissionData_NET>(in)));
    screens().loadingNextStep();
}

void pt_DATA_GetDayMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Never, Failure::NonZero)) return;
    session->routineTaskTable = readList<Daymission_NET>(in);
}

}  // namespace bxxl
