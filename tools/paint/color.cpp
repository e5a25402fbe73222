/*
 * Reads a colour from text, either as hexadecimal digits after a # or as a name from the table.
 * Several names map to the shared pigments, so changing a pigment changes what those names give.
 */
#include "tools/paint/color.h"

#include "tools/paint/lookup.h"

namespace paint {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor colors[] = {
    {"red", pigment::red},      {"orange", rgb(0xcc7030)}, {"yellow", rgb(0xdcbb3c)},     {"gold", pigment::gold},
    {"green", rgb(0x55963f)},   {"jade", pigment::jade},   {"teal", rgb(0x2f6670)},       {"blue", pigment::blue},
    {"purple", rgb(0x7b4fa3)},  {"pink", rgb(0xd2798f)},   {"brown", pigment::wood},      {"gray", rgb(0x7d8286)},
    {"silver", pigment::steel}, {"white", rgb(0xf6f3ea)},  {"paper", pigment::paper},     {"cream", pigment::cream},
    {"ink", pigment::ink},      {"black", pigment::black}, {"lacquer", pigment::lacquer},
};

}  // namespace

Color parseColor(std::string_view text) {
    if (text.starts_with('#')) {
        const auto value = parseNumber<uint32_t>(text.substr(1), 16);
        // sizeof counts the literal's closing zero, which makes up for the #: 7 characters here
        // and 9 below.
        if (value && text.size() == sizeof "rrggbb") return rgb(*value);
        // The last byte is the opacity: "#ff000080" is red at 128 / 255, about half.
        if (value && text.size() == sizeof "rrggbbaa") return rgb(*value >> 8).alpha((*value & 0xff) / 255.0);
    }
    // Text with a # but the wrong length or digits ends up here too, and matches no name.
    return named(colors, text, "colour").color;
}

}  // namespace paint
