#pragma once

#include <algorithm>
#include <numbers>

namespace paint {

inline constexpr double pi = std::numbers::pi;
inline constexpr double fullTurn = 2 * pi;

// In pixels with y down, as everything that is drawn. Only the tables count y upwards.
struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Box around(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double shortSide() const { return std::min(w, h); }
    Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    Point centre() const { return at(0.5, 0.5); }
    Box inset(double by) const { return inset(by, by); }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Box square() const { return around(centre(), shortSide(), shortSide()); }
    // A part of this box, given in fractions of it.
    Box part(double fx, double fy, double fw, double fh) const { return {x + w * fx, y + h * fy, w * fw, h * fh}; }
};

// 0 up to `from`, 1 beyond `to`, and an S-curve between them.
inline double smoothStep(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace paint
