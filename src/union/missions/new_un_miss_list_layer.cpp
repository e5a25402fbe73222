/*
 * Shows the union's missions as a dragged column of rows under a tip. The screen starts with an
 * empty list; netMissionData() fills it through setData(), and updateData() later passes new
 * progress to a row. missions_ finds rows by mission id and its size sets the dragging range.
 */
#include "union/missions/new_un_miss_list_layer.h"

#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/union_texts.h"

namespace bxxl {

namespace {

// The first row's places are measured from the list's top at 530; the clip reaches above it, over the row's upper
// part.
constexpr Rect Clip{0, 58, 960, 530};
constexpr float RowsTop = 530;
constexpr float LastRowEnd = 68;

}  // namespace

NewUnMissDataListLayer::NewUnMissDataListLayer() : RectLayer(Clip) {
    // An empty row of 588 - (530 + 150 - 100) = 8 pushes the first mission down so that its origin
    // lies at 530.
    addRow(Clip.y + Clip.height - (RowsTop + NewUnMissItemLayer::Height - NewUnMissItemLayer::Origin));
}

bool NewUnMissDataListLayer::onTouchBegan(const Touch& touch) {
    return touch.location.y >= 48 && touch.location.y <= RowsTop;
}

void NewUnMissDataListLayer::onDrag(const Touch& touch) {
    const float rows = NewUnMissItemLayer::Height * static_cast<float>(missions_.size());
    const float next = offset() + touch.delta().y;
    // Five rows allow 750 + 68 - 530 = 288: from 280, a move of 20 is ignored whole and the list
    // stays at 280, not 288.
    if (next > rows + LastRowEnd - RowsTop) return;
    setOffset(std::max(next, 0.f));
}

void NewUnMissDataListLayer::netMissionData() {
    for (const auto& mission : openUnionMissions(session().unionDetail.value3)) setData(mission);
}

void NewUnMissDataListLayer::setData(const NewUnMissDataSimpleData& mission) {
    auto& row = missions_[mission.missionId];
    // The lookup above leaves a null for a new id, which is filled here; a mission already listed
    // keeps its row and its shown progress.
    if (!row) row = addRow<NewUnMissItemLayer>(NewUnMissItemLayer::Height, mission);
}

void NewUnMissDataListLayer::updateData(int32_t missionId, int32_t progress) {
    if (const auto row = missions_.find(missionId); row != missions_.end()) row->second->updateInfo(progress);
}

void NewUnMissListLayer::init() {
    buildFrame([] { screens().SwitchLayerWithId(ScreenId::UnionMissions, ScreenId::UnionHub, true); });
    addLabel(UnionMissionTip, {ScreenCenter.x, 608},
             {.color = Parchment, .box = {920, 60}, .vAlign = VAlign::Center, .z = 1});
    list_ = add<NewUnMissDataListLayer>();
    list_->setZOrder(2);
}

}  // namespace bxxl
