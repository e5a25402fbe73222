#pragma once

#include <optional>

#include "world/maps/map_layer.h"

namespace bxxl {

// What a town's first-visit guide does when the town is entered at certain steps.
struct TownGuideStep {
    // Where the town goes before its mask is put up: each coordinate is set when given, and y is then moved by lift.
    struct Move {
        std::optional<float> x;
        std::optional<float> y;
    };

    int32_t first;
    int32_t last;
    int32_t next;
    Rect hole{};          // empty for no mask
    bool bubble = false;  // the guide bubble comes up for the new step
    Move move{};
    float lift = 0;
    bool holeInTown = false;  // else on the screen
    bool reported = false;
    // The step moves on to the next row at once: its hole lies over nothing that could move it on.
    bool passedOver = false;
    // The building whose screen would move the step on as it closes; since that screen is left by the status bar's
    // own way back, the town moves it on when it is entered again after that building was opened.
    std::string leftVia{};
};

// A name plate over a building.
struct Plate {
    std::string name;
    Point center;
    float scale = 1;
};

// All that tells one town from another.
struct Town {
    int map;
    std::string name;
    std::vector<Plate> plates;
    std::vector<Building> areas;  // in the order a tap tests them; a hidden mission has no highlight
    std::vector<TownGuideStep> guide;
    bool sidewaysDragTaps = false;
};

// The town of a map from 2 to 8, else null.
const Town* findTown(int map);

}  // namespace bxxl
