#pragma once

#include "engine/bitmap.h"
#include "engine/text_layout.h"

namespace engine {

// The pixels of a line of text, and where their top-left corner lies from the line's, in pixels with y down.
struct LineRaster {
    Bitmap bitmap;
    Point offset;
};

// Paints the line in white, with a black edge if outlined, at `density` pixels per design unit, in the weight that the
// layout measured it in. Each character stands where the layout measured it, so the width is the same at any density.
LineRaster rasterize(const TextLine& line, float fontSize, Size density, bool outlined, bool bold = false);

}  // namespace engine
