/*
 * Looks bosses up in the session's table and requests reward boxes.
 */
#include "world/boss/bosses.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

CarbonTeamNpcVOData_NET findBoss(int32_t npcId) {
    const auto& bosses = session().bossTable;
    const auto boss = std::ranges::find(bosses, npcId, &CarbonTeamNpcVOData_NET::npcId);
    // An unknown id yields a record with just npcId filled in, so callers need no check for a
    // missing boss.
    return boss == bosses.end() ? CarbonTeamNpcVOData_NET{.npcId = npcId} : *boss;
}

void collectBossBox() {
    send(pt_CarbonTeam_GainBox_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

}  // namespace bxxl
