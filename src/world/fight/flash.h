#pragma once

#include "ui/view.h"

namespace bxxl {

// An effect that plays a sheet's frames once and fades.
struct Flash {
    const char* sheet;
    Point position;
    float seconds;
    float fadeSeconds = 0.1f;
};

// Plays it on top of the view. `onEnd` runs on time even if the sheet is missing.
std::shared_ptr<Sprite> playFlash(View& view, const Flash& flash, Callback onEnd = {});

}  // namespace bxxl
