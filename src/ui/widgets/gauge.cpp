/*
 * Draws a bar's fill by narrowing the part of the picture that is shown.
 */
#include "ui/widgets/gauge.h"

namespace bxxl {

Gauge::Gauge(std::string_view path) : Sprite(path) {
    setAnchor(Anchor::Left);
}

void Gauge::setValue(int64_t value, int64_t maximum) {
    const Size full = textureSize();
    const double filled = maximum > 0 ? static_cast<double>(std::clamp<int64_t>(value, 0, maximum)) : 0;
    // Rounded down to whole units: 1 of 3 on a picture 100 wide shows 33.
    const double width = filled > 0 ? std::floor(full.width * filled / static_cast<double>(maximum)) : 0;
    setTextureRect({0, 0, width, full.height});
}

}  // namespace bxxl
