/*
 * Carries rectangles forward through an affine map and points back through it.
 */
#include "engine/transform.h"

#include <limits>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin());
    const Point across = xAxis * rect.width;
    const Point up = yAxis * rect.height;
    // Negative components move the corner. A quarter turn, xAxis {0, 1} and yAxis {-1, 0}, takes a
    // 4 by 2 rectangle at the origin to x -2, y 0, width 2, height 4.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Point Transform::unapply(Point p) const {
    constexpr float Far = std::numeric_limits<float>::infinity();
    const float area = determinant();
    if (area == 0) return {Far, Far};
    const Point offset = p - origin;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / area, (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

}  // namespace engine
