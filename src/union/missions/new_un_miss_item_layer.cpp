#include "union/missions/new_un_miss_item_layer.h"

#include "character/player_attribute.h"

namespace bxxl {
namespace {

constexpr int32_t Done = 1;
constexpr float Origin = NewUnMissItemLayer::Origin;
constexpr Point BarPlace{240, Origin - 35};
constexpr TextStyle Dark{.size = 24, .color = Colors::Black, .anchor = Anchor::Left};

}  // namespace

NewUnMissItemLayer::NewUnMissItemLayer(const NewUnMissDataSimpleData& mission) {
    // The ladder draws this picture at its own size as an upright card; over a row 150 apart it is stretched to the
    // band that the row's own places mark out, centred where the row puts it.
    addPanel("Mission/mission_bg.png", {20, Origin - 85, 920, 130});
    addLabel("队长:" + mission.name, {140, Origin + 33}, {.size = 24, .color = Colors::Black});
    addPicture("PlayerInfo/icon_4.png", {340, Origin + 33}, {.scale = 0.6f});
    addLabel(fmt::sprintf("%d", mission.amount), {365, Origin + 33}, Dark);
    addLabel(fmt::sprintf("帮贡+%d", mission.contribution), {25, Origin - 2}, Dark);

    addPicture("Mission/mission_abg.png", {75, Origin - 47});
    addPicture("PlayerInfo/icon_7.png", {55, Origin - 47})->setScale(0.8f, 1);
    addLabel(fmt::sprintf("%d", mission.energy), {105, Origin - 47},
             {.color = g_Player.energy < mission.energy ? Colors::Red : Colors::White, .anchor = Anchor::Right});

    addPicture("Mission/mission_prog_e.png", BarPlace);
    fill_ = addPicture("Mission/mission_prog_f.png", BarPlace);
    fill_->setVisible(mission.progress != 0);
    addButton({"Common/button_start2.png", "Common/button_start_BW2.png"}, {400, Origin - 35},
              [id = mission.missionId] { startUnionMission(id); });
}

void NewUnMissItemLayer::updateInfo(int32_t progress) {
    if (progress == Done) fill_->setVisible(true);
}

}  // namespace bxxl
