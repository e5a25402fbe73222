#pragma once

#include <vector>

#include "ui/ids.h"

namespace bxxl {

// The screens of the table that can take the main menu's place.
std::vector<ScreenId> screensInGame();

// Closes the popups, then goes there by way of the main menu, whether or not a control would.
void jumpTo(ScreenId id);

}  // namespace bxxl
