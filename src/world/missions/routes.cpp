#include "character/catalog.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/missions/daliy_mission_layer.h"
#include "world/missions/drop_text.h"

namespace bxxl {

void LayerManage::openDailyMission(int32_t missionId) {
    const auto* row = lookUp(session().dailyMissionTable, missionId);
    if (!row) return;
    DailyMissionData mission{.missionId = missionId,
                             .name = row->name,
                             .value4 = row->value4,
                             .dropType = row->dropType,
                             .dropRate = row->dropRate};
    if (row->dropType == DropsItem) mission.drop = findItem(row->dropItemId);
    if (mission.drop) mission.dropText = dropText(mission.drop->name, row->dropRate);
    popupDaliyMission(mission);
}

void LayerManage::popupDaliyMission(const DailyMissionData& mission) {
    openInstead<DaliyMissionLayer>(Slot::DailyMission, mission);
}

}  // namespace bxxl
