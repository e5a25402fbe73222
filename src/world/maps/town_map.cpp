#include "world/maps/town_map.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float BarHeight = 120;
constexpr float GroundBottom = -160;  // lets the lowest buildings be dragged clear of the bar
constexpr int FirstTown = 2;

// The guide of the town on map N has the steps N16 to N21.
constexpr int32_t arrivalStep(int map) {
    return 100 * map + 16;
}

constexpr int32_t lastGuidedStep(int map) {
    return 100 * map + 20;
}

}  // namespace

TownMap::TownMap(const Town& town)
    : MapLayer({.lowestTouch = BarHeight,
                .fixedUntilStep = lastGuidedStep(town.map),
                .sidewaysDragTaps = town.sidewaysDragTaps}),
      town_(town) {}

void TownMap::init() {
    addGround(fmt::format("MapBg/scene{}.jpg", town_.map), GroundBottom);
    moveTo({0, town_.startY});
    for (const Building& building : town_.buildings) addBuilding(building);
    for (const auto& [area, missionId] : town_.hiddenMissions) addHiddenMission(area, missionId);
}

void TownMap::onEnter() {
    if (town_.map == FirstTown && g_Player.guideStep <= arrivalStep(FirstTown)) {
        g_Player.guideStep = arrivalStep(FirstTown) + 1;
        screens().reportGuideStep(arrivalStep(FirstTown));
    }
    UpdataGuide();
}

void TownMap::UpdataGuide() {
    screens().removeShieldinglayer();
    const int32_t step = g_Player.guideStep;
    const auto row = std::ranges::find_if(
        town_.guide, [=](const TownGuideStep& guide) { return guide.first <= step && step <= guide.last; });
    if (row == town_.guide.end()) return;
    g_Player.guideStep = row->next;
    if (row->reported) screens().reportGuideStep(row->next);
    if (row->hole.empty()) return;
    moveTo(row->position);
    screens().addShieldinglayer(row->hole);
    if (row->next != step) screens().popupNewComerGuide();
}

}  // namespace bxxl
