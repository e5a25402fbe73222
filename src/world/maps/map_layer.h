#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/screen.h"

namespace bxxl {

// A building that is painted on a map: where it takes taps, and what it opens once its highlight has faded.
struct Building {
    std::string name;
    Rect area;
    std::string highlight;  // under MapBg/
    Point highlightCenter;
    Callback open;
    int32_t unlockLevel = 0;
    float fadeSeconds = 0.05f;
    Point highlightAnchor = Anchor::Center;  // of the highlight, at highlightCenter
};

// A picture larger than the screen, which the player drags about and whose buildings open on a tap: what the main map,
// the towns and the home share. Areas are in the map's own coordinates.
class MapLayer : public Screen {
public:
    // A drag that would take the picture past these is dropped on that axis, where it is otherwise held to cover the
    // screen.
    struct DragLimits {
        float leastRightEnd;
        float highestBottom;
        float lowestTop;
    };

    const std::vector<Building>& buildings() const { return buildings_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    struct Handling {
        int priority = TouchPriority::Screen;
        float lowestTouch = 0;       // touches below this are left to the bar
        int32_t fixedUntilStep = 0;  // of the guide, whose masks need the map to stay put
        bool sidewaysDragTaps = false;
        std::optional<DragLimits> limits{};
        bool dragStopsAtEnds = false;  // without limits: a movement past an end is dropped, not cut short
        bool everyAreaHit = false;     // a tap runs every area it lies in, else only the first
        bool clearsMaskOnEntering = true;
    };

    explicit MapLayer(const Handling& handling);

    // Lays a picture to the right of those before it. The first one's left edge is at 0.
    void addGround(const std::string& path, float bottom = 0);
    // A name size of 0 leaves the building without a name plate.
    void addBuilding(Building building, float nameSize = 24);
    // An unmarked spot that opens a hidden daily mission.
    void addHiddenMission(Rect area, int missionId);
    // A building whose name stands apart from it, or a spot with no highlight.
    void addArea(Building building);
    // A building's name on its plate.
    void addPlate(const std::string& name, Point center, float scale = 1);
    // Where the picture's centre lies across the middle of the screen, its bottom so far below the given height.
    Point centred(float heightAboveBottom) const;
    Size extent() const { return extent_.size(); }

    // As near to this position as keeps the screen covered.
    void moveTo(Point position);
    // Puts up the guide mask over a part of the map.
    void pointAt(Rect area) const;

    void onExit() override;

private:
    struct HiddenMission {
        Rect area;
        int missionId;
    };

    bool canDrag() const;
    void dragBy(Point delta);
    void tap(Point point);
    void enterBuilding(const Building& building);
    void removeHighlight();

    Handling handling_;
    Rect extent_;
    std::vector<Building> buildings_;
    std::vector<HiddenMission> hiddenMissions_;
    std::shared_ptr<Sprite> highlight_;
    bool moved_ = false;
};

}  // namespace bxxl
