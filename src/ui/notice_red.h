#pragma once

#include "engine/geometry.h"

namespace bxxl {

// A red that can be read on dark lacquer.
inline constexpr engine::Color NoticeRed{255, 110, 90};

}  // namespace bxxl
