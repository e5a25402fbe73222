#include "union/missions/new_un_miss_item_layer.h"

#include "character/player_attribute.h"

namespace bxxl {
namespace {

constexpr int32_t Done = 1;
constexpr Point BarPlace{520, 40};

}  // namespace

NewUnMissItemLayer::NewUnMissItemLayer(const NewUnMissDataSimpleData& mission) {
    const TextStyle line{.size = 24, .anchor = Anchor::Left, .maxWidth = 340};
    addPanel("Mission/mission_bg.png", {20, 4, 920, Height - 8});
    addLabel("队长:" + mission.name, {50, 92}, line);
    addPicture("PlayerInfo/icon_4.png", {434, 92}, {.scale = 0.6f});
    addLabel(std::to_string(mission.amount), {456, 92}, line);
    addLabel(fmt::sprintf("帮贡+%d", mission.contribution), {220, 40}, line);

    addPanel("Mission/mission_abg.png", {50, 22, 120, 36});
    addPicture("PlayerInfo/icon_7.png", {72, 40}, {.stretch = {28, 28}});
    addLabel(std::to_string(mission.energy), {158, 40},
             {.color = g_Player.energy < mission.energy ? Colors::Red : Colors::White, .anchor = Anchor::Right});

    addPicture("Mission/mission_prog_e.png", BarPlace);
    fill_ = addPicture("Mission/mission_prog_f.png", BarPlace);
    fill_->setVisible(mission.progress != 0);
    addButton({"Common/button_start2.png", "Common/button_start_BW2.png"}, {840, Height / 2},
              [id = mission.missionId] { startUnionMission(id); });
}

void NewUnMissItemLayer::updateInfo(int32_t progress) {
    if (progress == Done) fill_->setVisible(true);
}

}  // namespace bxxl
