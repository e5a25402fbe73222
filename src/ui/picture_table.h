#pragma once

#include <cstdint>
#include <span>

#include "engine/geometry.h"
#include "ui/ids.h"

namespace bxxl {

// Every fixed picture that the preloader loads, in its order.
std::span<const char* const> pictureTable();

// The pictures that leave the cache when a screen is destroyed.
std::span<const char* const> picturesOf(ScreenId id);

inline constexpr engine::Size SchoolFigureSize{190, 290};

// Picks by number; one out of range gives the first picture, or for a quality the nearest frame.
const char* schoolPicture(int32_t school);    // 0 to 6
const char* qualityFrame(int32_t quality);    // 0 to 7
const char* fightPortrait(int32_t portrait);  // 0 to 11
const char* pointDescription(int32_t kind);   // 0 to 4

}  // namespace bxxl
