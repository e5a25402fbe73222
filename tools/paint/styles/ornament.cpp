/*
 * Lends the painters their common surfaces and trim, and paints small drawings kept as rows of
 * coats. gloss, inked, goldEdge and mottle work on the outline already on the canvas and take
 * their extent from its bounds, so the caller traces a shape first and can put several of them on
 * it in turn. cornerFrets, diamond, softGlow, plaque and paintCoats trace shapes of their own,
 * after which an earlier outline has to be traced again.
 */
#include "tools/paint/styles/ornament.h"

#include "tools/paint/lettering.h"
#include "tools/paint/random.h"

namespace paint {

using namespace pigment;

Paint goldLeaf(Box box) {
    return Paint::linear(box.at(0.35, 0), box.at(0.65, 1), {gold.lighter(0.6), gold, gold.darker(0.3), gold});
}

void gloss(Canvas& canvas, Color color) {
    canvas.fill(Paint::vertical(canvas.bounds(), {color.lighter(0.16), color, color.darker(0.28), color.darker(0.38)}));
}

void inked(Canvas& canvas, Color color, double lineWidth) {
    const Box box = canvas.bounds();
    canvas.fill(Paint::linear(box.at(0.2, 0), box.at(0.8, 1), {color.lighter(0.2), color, color.darker(0.2)}));
    canvas.stroke(color.darker(0.72).alpha(0.9), lineWidth);
}

void goldEdge(Canvas& canvas, double width) {
    // The dark line is 1.6 wider, so 0.8 of it shows on each side of the gold.
    canvas.stroke(ink.alpha(0.75), width + 1.6).stroke(goldLeaf(canvas.bounds()), width);
}

void mottle(Canvas& canvas, Color color, double strength) {
    // The scope ends the clip but leaves the outline in place, so callers can stroke the edge at
    // full width afterwards.
    const Canvas::Scope scope(canvas);
    canvas.clip().wash(canvas.bounds(), [&](double x, double y) {
        // Broad noise sets the blotches and fine noise, at 0.4 of its weight, the grain. If both
        // give 0.5 at a strength of 0.1, the alpha is 0.1 * (0.5 + 0.2 - 0.4) = 0.03.
        return color.alpha(strength * (noise(x * 0.35, y * 0.5) + 0.4 * noise(x * 3 + 90, y * 7) - 0.4));
    });
}

void cornerFrets(Canvas& canvas, Box box, double size, const Paint& paint) {
    constexpr double drawnSize = 20;
    const double factor = size / drawnSize;
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        {
            const Canvas::Scope scope(canvas);
            // One drawing serves all four corners: a coordinate of 0 gives a positive scale and 1
            // a negative one, so the key always points into the box. The top right corner is
            // flipped across but not down.
            canvas.translate(box.at(corner.x, corner.y))
                .scale(factor * (1 - 2 * corner.x), factor * (1 - 2 * corner.y));
            canvas.path("M0 30 0 11 11 11 11 0 30 0 M0 0 6 0 6 16 16 16 16 6 0 6Z");
        }
        // The line is drawn after the scope has ended, so that its width is not scaled or flipped
        // with the shape. A size of 20 gives 1.4.
        canvas.stroke(paint, std::clamp(factor * 1.4, 1.0, 1.8));
    }
}

void diamond(Canvas& canvas, Point centre, double radius, const Paint& paint) {
    const Box box = Box::around(centre, 2 * radius, 2 * radius);
    canvas.start(box.at(0.5, 0))
        .lineTo(box.at(1, 0.5))
        .lineTo(box.at(0.5, 1))
        .lineTo(box.at(0, 0.5))
        .close()
        .fill(paint);
}

void softGlow(Canvas& canvas, Box box, Color color) {
    canvas.ellipse(box).fill(Paint::radial(box, {color, color.alpha(0.62), color.alpha(0.2), color.alpha(0)}));
}

void plaque(Canvas& canvas, Box box, std::string_view caption, Color color) {
    const double side = box.shortSide();
    const double notch = std::min(side * 0.16, 10.0);
    gloss(canvas.notched(box.inset(2), notch), color);
    goldEdge(canvas, side > 40 ? 2 : 1.3);
    if (side > 40) canvas.notched(box.inset(6.5), notch).stroke(gold.alpha(0.4), 1);
    // A square board keeps its lettering level; it turns upright only when the height passes 1.3
    // times the width. Either way the larger margin lies at the ends of the text.
    const bool upright = box.h > box.w * 1.3;
    write(canvas, caption, upright ? box.inset(side * 0.19, side * 0.28) : box.inset(side * 0.28, side * 0.19),
          {.color = gold.lighter(0.25), .spacing = 0.06, .gilded = true, .vertical = upright});
}

void paintCoats(Canvas& canvas, std::span<const Coat> coats, Color chosen, double inkWidth) {
    for (const Coat& coat : coats) {
        // Comparing alpha is enough, because chosenColor carries -1 there, which no paintable
        // colour has.
        const Color color = coat.color.a == chosenColor.a ? chosen : coat.color;
        canvas.path(coat.outline);
        if (coat.lineWidth > 0) {
            canvas.stroke(color, coat.lineWidth);
        } else if (color.a < 1) {
            // A see-through coat is filled flat, since inked would also put a dark line round it.
            canvas.fill(color);
        } else {
            inked(canvas, color, inkWidth);
        }
    }
}

}  // namespace paint
