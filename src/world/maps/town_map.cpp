/*
 * Builds a town from its Town table and carries its first-visit guide on when the town is entered.
 * init wraps the opening of each area, so that leftViaOpened_ remembers a visit to the building
 * the current step waits for. UpdataGuide, run from onEnter, finds the row of g_Player.guideStep,
 * writes the new step back, and then places the map and its mask.
 */
#include "world/maps/town_map.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float BarHeight = 120;
constexpr float BottomBelowTheMiddle = 200;  // of the picture, when the town is built
// The picture's right end stays right of the middle, its bottom no higher than this, its top no lower.
constexpr MapLayer::DragLimits Limits{ScreenCenter.x, 160, 680};
constexpr int FirstTown = 2;

// The guide of the town on map N has the steps N16 to N21.
constexpr int32_t arrivalStep(int map) {
    return 100 * map + 16;
}

constexpr int32_t lastGuidedStep(int map) {
    // This gives 220 for map 2, so canDrag frees that map from step 221 on.
    return 100 * map + 20;
}

}  // namespace

TownMap::TownMap(const Town& town)
    : MapLayer({.lowestTouch = BarHeight,
                .fixedUntilStep = lastGuidedStep(town.map),
                .sidewaysDragTaps = town.sidewaysDragTaps,
                .limits = Limits,
                .everyAreaHit = true,
                .clearsMaskOnEntering = false}),
      town_(town) {}

void TownMap::init() {
    addGround(fmt::format("MapBg/scene{}.jpg", town_.map));
    for (const Plate& plate : town_.plates) addPlate(plate.name, plate.center, plate.scale);
    for (Building area : town_.areas) {
        area.open = [this, name = area.name, open = std::move(area.open)] {
            // Looked up at the tap and not in init, since the step changes while the town stands.
            const TownGuideStep* row = guideRow(g_Player.guideStep);
            if (row && row->leftVia == name) leftViaOpened_ = true;
            open();
        };
        addArea(std::move(area));
    }
    setPosition(centred(BottomBelowTheMiddle));
}

void TownMap::onEnter() {
    if (town_.map == FirstTown && g_Player.guideStep <= arrivalStep(FirstTown)) {
        // An arrival at step 216 or lower reports 216 and goes on from 217, a row that is passed
        // over, so the first mask is that of 218.
        g_Player.guideStep = arrivalStep(FirstTown) + 1;
        screens().reportGuideStep(arrivalStep(FirstTown));
    }
    UpdataGuide();
}

const TownGuideStep* TownMap::guideRow(int32_t step) const {
    const auto row = std::ranges::find_if(
        town_.guide, [=](const TownGuideStep& guide) { return guide.first <= step && step <= guide.last; });
    return row == town_.guide.end() ? nullptr : &*row;
}

void TownMap::UpdataGuide() {
    screens().removeShieldinglayer();
    const int32_t step = g_Player.guideStep;
    const TownGuideStep* row = guideRow(step);
    if (row && row->passedOver) row = guideRow(g_Player.guideStep = row->next);
    if (row && !row->leftVia.empty() && std::exchange(leftViaOpened_, false)) {
        // The old step is reported and the next one begun: coming back from the shop at 218
        // reports 218 and shows the mask of 219. The flag is spent by then, so 219 waits for its
        // own building.
        screens().reportGuideStep(g_Player.guideStep++);
        row = guideRow(g_Player.guideStep);
    }
    if (!row) return;
    g_Player.guideStep = row->next;
    if (row->reported) screens().reportGuideStep(row->next);
    if (row->hole.empty()) return;
    const Point now = position();
    // Done before the mask goes up, as a hole in the town is shifted by the new position: with the
    // map at (-290, 30), a hole at (555, 185) comes to (265, 215).
    setPosition({row->move.x.value_or(now.x), row->move.y.value_or(now.y) + row->lift});
    screens().addShieldinglayer(row->holeInTown ? Rect{row->hole.origin() + position(), row->hole.size()} : row->hole);
    if (row->bubble) screens().popupNewComerGuide();
}

}  // namespace bxxl
