/*
 * Leads from the boss list to the team list and on to the player's own team.
 */
#include "ui/layer_manage.h"
#include "world/boss/boss_member_list_layer.h"
#include "world/boss/boss_team_list_layer.h"

namespace bxxl {

void LayerManage::BossFightListToBossTeamList(int32_t npcId) {
    obtain<BossTeamListLayer>(ScreenId::BossTeamList).chooseBoss(npcId);
    replace(ScreenId::BossList, ScreenId::BossTeamList);
}

void LayerManage::BossTeamListToBossMemberList(const CarbonTeamVOData_NET& team) {
    auto* teams = find<BossTeamListLayer>();
    if (!teams) return;
    const auto* earlier = find<BossMemberListLayer>();
    // A member screen built for another team is released, so that obtain() does not hand it out
    // again. It has to be ready before createTeamSuccess(), which shows it.
    if (earlier && earlier->teamId() != team.teamId) release(ScreenId::BossMemberList);
    obtain<BossMemberListLayer>(ScreenId::BossMemberList).UpdateLeadInfor(team);
    teams->createTeamSuccess();
}

}  // namespace bxxl
