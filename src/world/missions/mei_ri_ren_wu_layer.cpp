#include "world/missions/mei_ri_ren_wu_layer.h"

#include "ui/helper_page.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 160;

}  // namespace

MeiRiRenWuLayer::MeiRiRenWuLayer(Rect viewport) : SceneMissionList(engine::make<MyRectLayer>(viewport), RowHeight) {}

MeiRiRenWuLayer* MeiRiRenWuLayer::getInstance() {
    return findHelperPage<MeiRiRenWuLayer>(HelperPage::SceneMissions);
}

void MeiRiRenWuLayer::oneItem(View& row, const BonusMissionData& mission) {
    constexpr float Line = 66;
    row.addPanel("LittleHelper/renwu_bg.png", {0, 8, rowWidth(), RowHeight - 8});
    row.addLabel(mission.name, {rowWidth() / 2, 134}, {.size = 24, .maxWidth = 500});
    addNeededItems(row, mission, "LittleHelper/renwu_wp.png", {66, Line}, 100);
    row.addLabel(mission.dropText, {550, Line}, {.maxWidth = 270});
    addStartButton(row, mission, {rowWidth() - 84, Line});
}

}  // namespace bxxl
