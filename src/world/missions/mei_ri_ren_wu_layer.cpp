/*
 * Gives the scene mission list its page and row height, and lays out the row of one mission at a
 * time.
 */
#include "world/missions/mei_ri_ren_wu_layer.h"

#include "ui/helper_page.h"
#include "world/missions/task_page_list.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 160;

}  // namespace

MeiRiRenWuLayer::MeiRiRenWuLayer(Rect viewport) : SceneMissionList(engine::make<TaskPageList>(viewport), RowHeight) {}

MeiRiRenWuLayer* MeiRiRenWuLayer::getInstance() {
    return findHelperPage<MeiRiRenWuLayer>(HelperPage::SceneMissions);
}

// Heights count up from the row's lower edge: the background hangs down from Top, and the name
// stands 35 above that background's middle.
void MeiRiRenWuLayer::oneItem(View& row, const BonusMissionData& mission) {
    constexpr float Top = RowHeight;
    const auto background = row.addPicture("LittleHelper/renwu_bg.png", {0, Top}, {.anchor = Anchor::TopLeft});
    const float middle = background->bounds().center().y;
    row.addLabel(mission.name, {background->size().width / 2, middle + 35}, {.size = 24});
    addNeededItems(row, mission, "LittleHelper/renwu_wp.png", {60, Top - 74}, 100);
    row.addLabel(mission.dropText, {450, Top - 80});
    addStartButton(row, mission, {740, Top - 80});
}

}  // namespace bxxl
