#include "union/hub/tabs/m_union_mission_list_layer.h"

#include "net/player_session.h"
#include "union/missions/new_un_miss_data_simple_data.h"

namespace bxxl {

mUnionMissionListLayer::mUnionMissionListLayer() : KeyedList({382, 34, 499, 405}, 100) {}

void mUnionMissionListLayer::netMissionData() {
    for (const auto& mission : openUnionMissions(session().unionDetail.value3)) setData(mission);
}

void mUnionMissionListLayer::setData(const NewUnMissDataSimpleData& mission) {
    View* row = addRowFor(mission.missionId);
    if (!row) return;
    row->addPicture("arena/player_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    row->addPicture("arena/ling_bg3.png", {255, 27});
    row->addPicture("arena/jindutiao.png", {255, 27});
    row->addLabel(mission.name, {16, 70}, {.size = 24, .anchor = Anchor::Left, .maxWidth = 300});
    row->addLabel(fmt::sprintf("帮贡%d", mission.contribution), {478, 72}, {.size = 24, .anchor = Anchor::Right});
    row->addLabel(fmt::sprintf("能量消耗: %d", mission.energy), {16, 27}, {.size = 16, .anchor = Anchor::Left});
    row->addButton({"Common/lingqu_normal.png", "Common/lingqu_select.png"}, {432, 30},
                   [id = mission.missionId] { startUnionMission(id); });
}

}  // namespace bxxl
