#pragma once

#include <span>
#include <string_view>

#include "tools/paint/canvas.h"

// The materials and trimmings that the styles share.
namespace paint {

Paint goldLeaf(Box box);

// These paint the canvas's current shape.
// A polished surface, lit from above.
void gloss(Canvas& canvas, Color color);
// A flat colour, lightly shaded, inside an ink line.
void inked(Canvas& canvas, Color color, double lineWidth = 1.2);
// A gold line on a dark one.
void goldEdge(Canvas& canvas, double width);
// The unevenness of paper or lacquer.
void mottle(Canvas& canvas, Color color, double strength);

// A key-fret in each corner of the box.
void cornerFrets(Canvas& canvas, Box box, double size, const Paint& paint);
void diamond(Canvas& canvas, Point centre, double radius, const Paint& paint);
void softGlow(Canvas& canvas, Box box, Color color);
// A dark board with a gold edge and gilded lettering, upright if the box is tall.
void plaque(Canvas& canvas, Box box, std::string_view caption, Color color);

// One coat of a small drawing: an outline that is filled, or only drawn if it has a line width.
struct Coat {
    std::string_view outline;
    Color color;
    double lineWidth = 0;
};

// Stands for the colour that the row chooses.
inline constexpr Color chosenColor{0, 0, 0, -1};

void paintCoats(Canvas& canvas, std::span<const Coat> coats, Color chosen, double inkWidth);

}  // namespace paint
