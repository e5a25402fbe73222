#pragma once

#include <string_view>

#include "tools/paint/canvas.h"
#include "tools/paint/element.h"

namespace paint {

// A small drawing of a thing, such as "sword" or "gourd". The element's tint= replaces its main colour.
void paintEmblem(Canvas& canvas, std::string_view name, Box box, const Element& element = {});

}  // namespace paint
