#pragma once

#include "engine/geometry.h"

namespace engine {

// An affine map: where it takes the two unit vectors and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    Point direction(Point p) const { return xAxis * p.x + yAxis * p.y; }
    Point apply(Point p) const { return direction(p) + origin; }
    // The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    // The point that maps to `p`; infinitely far away when the map flattens the plane.
    Point unapply(Point p) const;
    // First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), apply(inner.origin)};
    }

    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

}  // namespace engine
