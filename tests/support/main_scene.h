#pragma once

#include <string_view>

#include "tools/driver/player.h"

namespace bxxl {

// Drags the current map until the building of this name is clear of the bars, and taps it.
void openBuilding(driver::Player& player, std::string_view name);
// Taps the middle of the building of this name where the map lies now. The main map paints its names on the ground.
void tapBuilding(driver::Player& player, std::string_view name);

}  // namespace bxxl
