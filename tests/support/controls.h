#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace bxxl {

// A button or tap area that is shown and enabled.
struct Control {
    engine::Point center;
    std::string look;  // its picture and captions
};

// The controls of the frontmost modal layer and of what is drawn over it; without one, all. From back to front.
std::vector<Control> controlsInReach();

// The height in design units at which the frontmost visible label of exactly this text is lettered: its font size
// times its own and its parents' scales. 0 when none shows it.
float drawnTextSize(std::string_view text);

}  // namespace bxxl
