#pragma once

#include <vector>

#include "ui/screen_manager.h"

namespace bxxl {

// Which class each screen id stands for.
std::vector<ScreenRow> screenTable();

// The popups that the UI kit opens without knowing their class.
std::vector<PopupRow> popupTable();

}  // namespace bxxl
