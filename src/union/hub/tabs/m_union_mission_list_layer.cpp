#include "union/hub/tabs/m_union_mission_list_layer.h"

#include "net/player_session.h"
#include "union/missions/new_un_miss_data_simple_data.h"

namespace bxxl {

mUnionMissionListLayer::mUnionMissionListLayer() : KeyedList({382, 34, 499, 405}, 100) {}

void mUnionMissionListLayer::netMissionData() {
    for (const auto& mission : openUnionMissions(session().unionDetail.value3)) setData(mission);
}

void mUnionMissionListLayer::setData(const NewUnMissDataSimpleData& mission) {
    View* line = addRowFor(mission.missionId);
    if (!line) return;
    // The rows hang from the window's top, which stands a little above the first row's top.
    View& row = *line->addGroup({-1, 11});
    constexpr PictureStyle fromCorner{.anchor = Anchor::BottomLeft};
    row.addPicture("arena/player_bg.png", {0, 0}, fromCorner);
    row.addPicture("arena/ling_bg3.png", {130, 10}, fromCorner);
    row.addPicture("arena/jindutiao.png", {132, 12}, fromCorner);
    row.addLabel(mission.name, {0, 65}, {.size = 24, .anchor = Anchor::Left});
    row.addLabel(fmt::sprintf("帮贡%d", mission.contribution), {470, 65}, {.size = 24, .anchor = Anchor::Right});
    row.addLabel(fmt::sprintf("能量消耗: %d", mission.energy), {0, 25}, {.size = 16, .anchor = Anchor::Left});
    // Centred a little above the row's foot, it hangs into the gap before the next row.
    row.addButton({"Common/lingqu_normal.png", "Common/lingqu_select.png"}, {370, 3},
                  [id = mission.missionId] { startUnionMission(id); });
}

}  // namespace bxxl
