#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// What a .plist sprite sheet says: its picture, and where each frame lies from the picture's top-left corner.
struct Sheet {
    struct Frame {
        std::string name;
        Rect rect;
    };

    std::string picture;
    std::vector<Frame> frames;  // in the natural order of their names
};

// None for an asset that is missing or holds no frames.
std::optional<Sheet> readSheet(std::string_view plistPath);

}  // namespace engine
