/*
 * Finds a building on the current map by its name and taps it, either where it lies or after
 * dragging it clear of the bars. Both public functions rely on findBuilding(), which throws
 * driver::Stuck when no map is shown or the name is unknown. It returns the map's shared pointer
 * along with the building, because the plain building pointer refers into the map.
 */
#include "tests/support/main_scene.h"

#include "ui/layer_manage.h"
#include "world/maps/map_layer.h"

namespace bxxl {
namespace {

constexpr Rect ClearOfTheBars{20, 105, 830, 410};
constexpr Point Grip{480, 320};
constexpr float LongestDrag = 400;
constexpr int MostDrags = 3;
constexpr float HighlightAndSlide = 0.25f;

}  // namespace

namespace {

std::pair<std::shared_ptr<MapLayer>, const Building*> findBuilding(const driver::Player& player,
                                                                   std::string_view name) {
    const auto map = std::dynamic_pointer_cast<MapLayer>(screens().mapLayer);
    if (!map || !map->isShown()) throw driver::Stuck("No map is shown. " + player.describe());
    const auto building = std::ranges::find(map->buildings(), name, &Building::name);
    if (building == map->buildings().end()) throw driver::Stuck(fmt::format("This map has no building \"{}\"", name));
    return {map, &*building};
}

}  // namespace

void tapBuilding(driver::Player& player, std::string_view name) {
    const auto [map, building] = findBuilding(player, name);
    player.tap(map->toWorld(building->area.center()));
}

void openBuilding(driver::Player& player, std::string_view name) {
    const auto [map, building] = findBuilding(player, name);

    // The middle of the building, or its lower part where the picture cannot be lowered far enough.
    float height = 0.5f;
    // A function rather than a value, since each drag moves the map and the last one also aims at
    // a different height.
    const auto door = [&] {
        const Rect area = building->area;
        return map->toWorld({area.center().x, std::min(area.y + area.height * height, ClearOfTheBars.top())});
    };
    for (int drags = 0; drags < MostDrags && !ClearOfTheBars.contains(door()); ++drags) {
        // The last drag settles for a point a fifth of the way up: for a building 200 high that is
        // 40 above its lower edge instead of 100.
        if (drags == MostDrags - 1) height = 0.2f;
        // Each drag covers at most 400 per axis. A door at x 1000 is 520 right of the grip, so the
        // first drag goes 400 to the left and leaves the rest to the next.
        player.drag(Grip, Grip + Point{std::clamp(Grip.x - door().x, -LongestDrag, LongestDrag),
                                       std::clamp(Grip.y - door().y, -LongestDrag, LongestDrag)});
    }
    player.tap(door());
    player.run(HighlightAndSlide);
}

}  // namespace bxxl
