#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// The longest side of a picture or a line of text, in pixels.
inline constexpr int MaxBitmapSide = 8192;

// Pixels in memory as 0xAARRGGBB, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    bool empty() const { return pixels.empty(); }
    int pitch() const { return width * static_cast<int>(sizeof(uint32_t)); }
    Color colorAt(int column, int row) const {
        const uint32_t pixel = pixels.at(static_cast<size_t>(row) * width + column);
        return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)};
    }
};

}  // namespace engine
