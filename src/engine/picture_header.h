#pragma once

#include <filesystem>
#include <optional>

#include "engine/geometry.h"

namespace engine {

// The size of a PNG or JPEG file, whatever its name, without decoding it. None for other or oversized contents.
std::optional<Size> readPictureSize(const std::filesystem::path& file);

}  // namespace engine
