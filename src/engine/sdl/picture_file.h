#pragma once

#include <filesystem>

#include "engine/bitmap.h"

namespace engine::sdl {

// Empty for a file that cannot be decoded.
Bitmap loadPicture(const std::filesystem::path& file);
bool savePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace engine::sdl
