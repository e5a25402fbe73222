#pragma once

#include "ui/view.h"

namespace bxxl {

// Adds a player's head to a row; a tap on it opens that player's detail. An empty key is one that is not known.
void addHeadButton(View& row, Rect area, int32_t roleId, std::string_view headKey = {});

}  // namespace bxxl
