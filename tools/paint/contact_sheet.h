#pragma once

#include <span>
#include <string_view>

#include "tools/paint/image.h"
#include "tools/paint/table.h"

namespace paint {

// The pictures whose paths start with the prefix, side by side with their names. Throws if there is none.
Image paintContactSheet(std::span<const Asset> assets, std::string_view prefix);

}  // namespace paint
