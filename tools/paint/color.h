/*
 * Defines the colour type, its arithmetic and the shared pigments, all usable in constant
 * expressions. The operations return new colours and do not clamp, so factors outside 0 to 1 can
 * lead out of the valid range.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace paint {

// Components from 0 to 1, not premultiplied.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // Multiplies the opacity and does not set it: alpha(0.5) on a colour at 0.5 gives 0.25.
    constexpr Color alpha(double factor) const { return {r, g, b, a * factor}; }
    constexpr Color mixed(Color other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    // Moves towards a warm white, and darker() towards a bluish near-black. Passing on a as the
    // target's opacity leaves the opacity unchanged.
    constexpr Color lighter(double t) const { return mixed({1, 0.98, 0.92, a}, t); }
    constexpr Color darker(double t) const { return mixed({0.03, 0.03, 0.05, a}, t); }
    // The weights add up to 1, so white gives 1. Opacity plays no part.
    constexpr double brightness() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

// Bits above the lowest 24 are ignored and the result is opaque. For 0xd6b063 the red is 0xd6 /
// 255 = 214 / 255.
constexpr Color rgb(uint32_t hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

// The pigments that give every picture the same look.
namespace pigment {
inline constexpr Color white = rgb(0xffffff);
inline constexpr Color black = rgb(0x000000);
inline constexpr Color ink = rgb(0x211c1c);
inline constexpr Color lacquer = rgb(0x1b272d);
inline constexpr Color paper = rgb(0xeee1c2);
inline constexpr Color cream = rgb(0xfff3d2);
inline constexpr Color gold = rgb(0xd6b063);
inline constexpr Color red = rgb(0xa5342a);
inline constexpr Color jade = rgb(0x3c8a73);
inline constexpr Color blue = rgb(0x3b6ea5);
inline constexpr Color wood = rgb(0x6e482c);
inline constexpr Color stone = rgb(0xa9a79b);
inline constexpr Color steel = rgb(0xcfdae0);
}  // namespace pigment

// A colour's name, "#rrggbb" or "#rrggbbaa". Throws for anything else.
Color parseColor(std::string_view text);

}  // namespace paint
