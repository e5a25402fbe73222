#pragma once

#include "ui/view.h"

namespace bxxl {

// The thin brown line under a row of chat or news.
inline void addSeparator(View& view, Point left, float width) {
    view.addAt<engine::ColorLayer>(left, Color{155, 78, 0}, uint8_t{255}, Size{width, 1});
}

}  // namespace bxxl
