#pragma once

#include <string>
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

}  // namespace bxxl
