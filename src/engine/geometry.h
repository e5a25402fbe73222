#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Coordinates are design units with y up. The constructors take double so that any arithmetic can stand in braces.
namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(double atX, double atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(double w, double h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

inline constexpr Size DesignSize{960, 640};

// A rectangle from its bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(double left, double bottom, double w, double h)
        : x(static_cast<float>(left)),
          y(static_cast<float>(bottom)),
          width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    static constexpr Rect around(Point center, Size size) { return {center - size.center(), size}; }

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point center() const { return origin() + size().center(); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const {
        return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
                std::max(0.f, std::min(top(), other.top()) - bottom)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// The point of a node that sits at its position, as fractions of its size.
namespace Anchor {
inline constexpr Point BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
inline constexpr Point Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Point TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
}  // namespace Anchor

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{255, 255, 255}, Black{0, 0, 0}, Gray{166, 166, 166};
inline constexpr Color Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0}, Orange{255, 127, 0}, Magenta{255, 0, 255};
}  // namespace Colors

}  // namespace engine
