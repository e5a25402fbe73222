/*
 * Moves a picture larger than the screen under the finger and opens what is painted on it.
 * addGround grows extent_, which centred, moveTo and the drag tests work from, so the ground has
 * to be laid before the map is placed or dragged. A touch that starts high enough shifts the layer
 * in onTouchMoved; if moved_ is still unset at its end, it becomes a tap in the map's own
 * coordinates. The tap goes through the building areas, then the hidden missions, and
 * enterBuilding checks the level, plays the highlight and opens the building.
 */
#include "world/maps/map_layer.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int PlateDepth = 1;
constexpr int NameDepth = 2;
constexpr int HighlightDepth = 3;
constexpr float PlateAboveFoot = 10;
constexpr float LowestPlate = 112;  // on the screen, clear of the bar's buttons
constexpr float PlateNameSize = 24;

}  // namespace

MapLayer::MapLayer(const Handling& handling) : handling_(handling) {
    enableTouch(handling.priority);
}

void MapLayer::addGround(const std::string& path, float bottom) {
    const Size size = addPicture(path, {extent_.right(), bottom}, {.anchor = Anchor::BottomLeft})->size();
    // The widths add up, while bottom and height are those of the latest picture: 800 and then 600
    // wide makes 1400, with the second starting at x 800.
    extent_ = {0, bottom, extent_.width + size.width, size.height};
}

void MapLayer::addBuilding(Building building, float nameSize) {
    if (nameSize <= 0) return buildings_.push_back(std::move(building));
    // Turned from screen to map coordinates with the position of this moment, so the map must be
    // placed first. With lowestTouch 120 and the map's y at -50, the floor is max(112, 130) + 50 =
    // 180.
    const float lowest = std::max(LowestPlate, handling_.lowestTouch + PlateAboveFoot) - position().y;
    const Point center{building.area.center().x, std::max(building.area.y + PlateAboveFoot, lowest)};
    const auto name = addLabel(building.name, center, {.size = nameSize, .outlined = true, .z = NameDepth});
    const Size plate{name->size().width + nameSize * 1.3, nameSize * 1.5};
    addPicture("MapBg/mapname_bg.png", center, {.stretch = plate, .z = PlateDepth});
    buildings_.push_back(std::move(building));
}

void MapLayer::addHiddenMission(Rect area, int missionId) {
    hiddenMissions_.push_back({area, missionId});
}

void MapLayer::addArea(Building building) {
    buildings_.push_back(std::move(building));
}

void MapLayer::addPlate(const std::string& name, Point center, float scale) {
    addPicture("MapBg/mapname_bg.png", center, {.scale = scale, .z = PlateDepth});
    addLabel(name, center, {.size = PlateNameSize, .z = NameDepth});
}

Point MapLayer::centred(float heightAboveBottom) const {
    return {ScreenCenter.x - extent_.width / 2, extent_.height / 2 - heightAboveBottom};
}

void MapLayer::moveTo(Point position) {
    // Where the picture is smaller than the screen, its left and bottom edges win, since std::min
    // is applied last.
    setPosition({std::min(std::max(position.x, ScreenSize.width - extent_.right()), -extent_.x),
                 std::min(std::max(position.y, ScreenSize.height - extent_.top()), -extent_.y)});
}

// A movement that would uncover the screen is dropped along that axis, not cut short.
void MapLayer::dragBy(Point delta) {
    Point next = position() + delta;
    // With the left edge at x = -5, a delta of 8 would give 3, so x stays -5; moveTo would settle
    // on 0.
    if (next.x > -extent_.x || next.x + extent_.right() < ScreenSize.width) next.x = position().x;
    if (next.y > -extent_.y || next.y + extent_.top() < ScreenSize.height) next.y = position().y;
    setPosition(next);
}

void MapLayer::pointAt(Rect area) const {
    screens().addShieldinglayer({area.origin() + position(), area.size()});
}

void MapLayer::onExit() {
    removeHighlight();
}

void MapLayer::removeHighlight() {
    if (highlight_) std::exchange(highlight_, nullptr)->removeFromParent();
}

bool MapLayer::canDrag() const {
    return g_Player.guideStep > handling_.fixedUntilStep;
}

bool MapLayer::onTouchBegan(const Touch& touch) {
    moved_ = false;
    return touch.location.y >= handling_.lowestTouch;
}

void MapLayer::onTouchMoved(const Touch& touch) {
    // While the guide holds the map, moved_ stays false, so even a long drag ends as a tap.
    if (!canDrag()) return;
    const Point next = position() + touch.delta();
    if (const auto& limits = handling_.limits) {
        Point kept = position();
        if (next.x <= 0 && next.x + extent_.width >= limits->leastRightEnd) kept.x = next.x;
        // With highestBottom 160, lowestTop 680 and a picture 720 high, y may run from -40 to 160.
        if (next.y <= limits->highestBottom && next.y >= limits->lowestTop - extent_.height) kept.y = next.y;
        setPosition(kept);
    } else if (handling_.dragStopsAtEnds) {
        dragBy(touch.delta());
    } else {
        moveTo(next);
    }
    const Point travel = touch.location - touch.start;
    // Measured from where the touch began and kept until the next touch: a drag that returns to
    // its start is still no tap.
    moved_ |= std::abs(travel.y) > Touch::DragThreshold ||
              (std::abs(travel.x) > Touch::DragThreshold && !handling_.sidewaysDragTaps);
}

void MapLayer::onTouchEnded(const Touch& touch) {
    if (!moved_) tap(toLocal(touch.location));
}

void MapLayer::tap(Point point) {
    // A hit ends the search even if the building is still locked; with everyAreaHit it goes on
    // through the other areas and the hidden missions.
    for (const Building& building : buildings_) {
        if (!building.area.contains(point)) continue;
        enterBuilding(building);
        if (!handling_.everyAreaHit) return;
    }
    for (const HiddenMission& spot : hiddenMissions_) {
        if (spot.area.contains(point)) return screens().openDailyMission(spot.missionId);
    }
}

void MapLayer::enterBuilding(const Building& building) {
    if (g_Player.level < building.unlockLevel) {
        return screens().popupPrompt(fmt::sprintf("等级%d可解锁", building.unlockLevel));
    }
    // Without a highlight there is no fade to wait for, and clearsMaskOnEntering is not consulted.
    if (building.highlight.empty()) return building.open();
    // A mask that pointed here has done its work, and would lock up a screen that has no guide of its own.
    const auto open = [open = building.open, clear = handling_.clearsMaskOnEntering] {
        if (clear) screens().removeShieldinglayer();
        open();
    };
    // Where one tap opens two buildings, the first one's fade must still run to its end.
    if (!handling_.everyAreaHit) removeHighlight();
    highlight_ = addPicture("MapBg/" + building.highlight, building.highlightCenter,
                            {.anchor = building.highlightAnchor, .z = HighlightDepth});
    highlight_->runAction(act::sequence({act::fadeOut(building.fadeSeconds), act::call(open)}));
}

}  // namespace bxxl
