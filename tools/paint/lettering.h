#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/paint/canvas.h"

namespace paint {

// How a text is written. It is made smaller than `size` where the box needs that.
struct Lettering {
    double size = 1000;
    Color color = pigment::cream;
    Color outline = pigment::ink.alpha(0.8);
    double align = 0.5;  // 0 left, 1 right
    double spacing = 0;  // extra room between characters, in characters
    bool gilded = false;
    bool vertical = false;
    bool wrap = false;  // break long lines and start at the top
};

inline constexpr Color noOutline{0, 0, 0, 0};

std::vector<std::string> characters(std::string_view utf8);

// Throws if the font lacks one of the characters.
void write(Canvas& canvas, std::string_view text, Box box, const Lettering& lettering = {});

}  // namespace paint
