#pragma once

#include "world/maps/map_layer.h"

namespace bxxl {

// What a town's first-visit guide does when the town is entered at certain steps.
struct TownGuideStep {
    int32_t first;
    int32_t last;
    int32_t next;
    Rect hole{};       // on the screen; empty for no mask
    Point position{};  // of the town under that mask
    bool reported = false;
};

// All that tells one town from another.
struct Town {
    int map;
    std::string name;
    float startY;  // shows its buildings between the bars
    std::vector<Building> buildings;
    std::vector<std::pair<Rect, int>> hiddenMissions;
    std::vector<TownGuideStep> guide;
    bool sidewaysDragTaps = false;
};

// The town of a map from 2 to 8, else null.
const Town* findTown(int map);

}  // namespace bxxl
