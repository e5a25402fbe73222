/*
 * Opens the mission popups and passes calls on to whichever mission screen is up. The functions
 * that open something place it in a slot, while those that refresh, answer or close first look the
 * target up by its type and do nothing if it is not there, so callers need not know what is open.
 * The two page builders at the end only make a task page for the given viewport and leave showing
 * it to the caller.
 */
#include "character/catalog.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/missions/cleansing_popup_layer.h"
#include "world/missions/daliy_mission_layer.h"
#include "world/missions/drop_text.h"
#include "world/missions/mei_ri_ren_wu_layer.h"
#include "world/missions/mission_layer.h"
#include "world/missions/mission_op_popup.h"
#include "world/missions/ri_chang_ren_wu_layer.h"

namespace bxxl {

void LayerManage::openDailyMission(int32_t missionId) {
    // A mission id that the table lacks opens nothing.
    const auto* row = lookUp(session().dailyMissionTable, missionId);
    if (!row) return;
    DailyMissionData mission{.missionId = missionId,
                             .name = row->name,
                             .value4 = row->value4,
                             .dropType = row->dropType,
                             .dropRate = row->dropRate};
    // The drop is looked up only for the item type. With another type, or an item the catalogue
    // does not know, the popup still opens, with neither drop nor drop text filled in.
    if (row->dropType == DropsItem) mission.drop = findItem(row->dropItemId);
    if (mission.drop) mission.dropText = dropText(mission.drop->name, row->dropRate);
    popupDaliyMission(mission);
}

void LayerManage::popupDaliyMission(const DailyMissionData& mission) {
    open<DaliyMissionLayer>(Slot::DailyMission, mission);
}

void LayerManage::missionInitData() {
    if (auto* screen = find<MissionLayer>()) screen->initData();
}

void LayerManage::updateMissionDate() {
    if (auto* screen = find<MissionLayer>()) screen->updateDate();
}

void LayerManage::missionNetReceive(int result) {
    if (auto* screen = find<MissionLayer>()) screen->netReceive(result);
}

void LayerManage::dealMissionOP(const std::string& missionId, int32_t count) {
    if (auto* screen = find<MissionLayer>()) screen->dealMissionOP(missionId, count);
}

// The shared slot is emptied first, in a loop because closing one popup may uncover another there.
void LayerManage::popupMissionOP(const std::string& missionId, int32_t energyPerRun, int32_t count) {
    while (popupAt(Slot::Shared)) closeSlot(Slot::Shared);
    open<MissionOPPopup>(Slot::Shared, missionId, energyPerRun, count);
}

void LayerManage::closeMissionOP() {
    if (auto* popup = find<MissionOPPopup>()) popup->close();
}

void LayerManage::CleansingLayer(const MissionData& mine) {
    // A call while the popup is open is ignored, so it keeps the mission it was opened with.
    if (!find<CleansingPopupLayer>()) open<CleansingPopupLayer>(Slot::Cleansing, mine);
}

void LayerManage::updateCleansingData() {
    if (auto* popup = find<CleansingPopupLayer>()) popup->UpdateData();
}

void LayerManage::closeCleansingLayer() {
    if (auto* popup = find<CleansingPopupLayer>()) popup->close();
}

std::shared_ptr<View> LayerManage::makeRoutineTaskPage(Rect viewport) {
    return engine::make<RiChangRenWuLayer>(viewport);
}

std::shared_ptr<View> LayerManage::makeSceneMissionPage(Rect viewport) {
    return engine::make<MeiRiRenWuLayer>(viewport);
}

}  // namespace bxxl
