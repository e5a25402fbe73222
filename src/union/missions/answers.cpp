/*
 * Passes the server's mission answers to whichever screens are open. The list is stored in the
 * session first, so it is kept even when no hub is there to show it.
 */
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/hub/tabs/m_union_mission_list_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/missions/new_un_miss_list_layer.h"
#include "union/union_updates.h"

namespace bxxl {

void pt_Group_GetMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    // The loading display is closed before the failure check, so a refused request does not leave
    // it up.
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    session->unionMissions = readList<RoleGroupMissionData_NET>(in);
    if (auto* hub = screens().getUnionControlInstance()) hub->missionList().netMissionData();
}

void pt_Group_DealMission_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    // Role and union come before the mission in the answer, so they must be read first.
    takeRoleAndUnion(in);
    const auto mission = read<RoleGroupMissionData_NET>(in);
    if (auto* screen = screens().find<NewUnMissListLayer>())
        screen->list().updateData(mission.missionId, mission.value4);
}

}  // namespace bxxl
