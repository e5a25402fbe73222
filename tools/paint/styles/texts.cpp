/*
 * Draws elements that consist of a caption and its backing. `textStyles` pairs each style name
 * with a function that takes a canvas and an element, and reads the box, caption, colour and
 * options from that element. Backings are painted before the lettering, which is then fitted to a
 * part of the box that the backing leaves clear.
 */
#include "tools/paint/lettering.h"
#include "tools/paint/random.h"
#include "tools/paint/style.h"
#include "tools/paint/styles/ornament.h"

// Pictures that are mostly their caption.
namespace paint {
namespace {

using namespace pigment;

// Strictly more than 1.5 times as tall as wide: 40x60 is not upright, 40x61 is. Titles and seals
// then set their caption vertically.
bool isUpright(Box box) {
    return box.h > box.w * 1.5;
}

void text(Canvas& canvas, const Element& e) {
    const Color color = e.color(cream);
    const bool wrap = e.has("wrap");
    write(canvas, e.caption, e.box.inset(1),
          {.size = e.number("size", wrap ? 22 : Lettering{}.size),
           .color = color,
           .outline = color.brightness() > 0.42 ? ink.alpha(0.7) : noOutline,
           .align = e.has("right")          ? 1
                    : e.has("left") || wrap ? 0
                                            : 0.5,
           .vertical = e.has("vertical"),
           .wrap = wrap});
}

// One sweep of a broad, drying brush.
void brushStroke(Canvas& canvas, Box box, Color color, uint64_t seed) {
    const double shift = Random(seed).between(0, 256);
    const bool upright = isUpright(box);
    canvas.wash(box, [&](double x, double y) {
        double along = (x - box.x) / box.w;
        double across = (y - box.y) / box.h;
        // From here on `along` follows the long side of an upright box, so the rest works for both
        // directions.
        if (upright) std::swap(along, across);
        // Changes slowly along the stroke and fast across it, which gives long, thin streaks.
        const double bristles = noise(along * 9 + shift, across * 190);
        const double width = 1 - std::abs(across - 0.5) * 2 - 0.3 * noise(along * 110, shift + across * 20);
        // The ink builds up quickly at the start and runs out over a longer stretch at the end. At
        // 0.9 along, 0.45 is left, so streaks with a bristle value of 0.6 or more are already
        // bare.
        const double load = std::min(along * 9 - 0.1, (1 - along) * 4.5) - bristles;
        return color.alpha(0.92 * smoothStep(0, 0.07, width) * smoothStep(-0.15, 0.12, load));
    });
}

void title(Canvas& canvas, const Element& e) {
    const double side = e.box.shortSide();
    Box room = e.box.inset(side * 0.08 + 1);
    if (e.has("brush")) {
        // A bare `brush` paints in ink; a value after it names another colour.
        brushStroke(canvas, e.box, e.word("brush").empty() ? ink : e.color(ink, "brush"), e.seed);
        // Keeps the letters off the ragged edges and leaves more room at the end, where the stroke
        // dries out.
        room = isUpright(e.box) ? e.box.part(0.22, 0.1, 0.56, 0.74) : e.box.part(0.1, 0.22, 0.74, 0.56);
    }
    const Color color = e.color(gold.lighter(0.1));
    // Dark letters lose the gilding and get a pale outline in place of the brown one.
    const bool dark = color.brightness() < 0.25;
    write(canvas, e.caption, room,
          {.size = e.number("size", Lettering{}.size),
           .color = color,
           .outline = dark ? paper.alpha(0.5) : rgb(0x2e170c),
           .spacing = 0.03,
           .gilded = !dark,
           .vertical = isUpright(e.box)});
}

void ribbon(Canvas& canvas, const Element& e) {
    const Color color = e.color(red);
    const double h = e.box.h;
    // In a 200x40 box the band is inset by 24 on each side, while a tail reaches from 2 to 42, so
    // 18 pixels of it lie behind the band.
    const Box band = Box{e.box.x, e.box.y + 2, e.box.w, h * 0.8}.inset(std::min(h * 0.6, e.box.w * 0.14), 0);
    for (const bool mirrored : {false, true}) {
        // Limits the mirroring to one pass; the band and the caption must be drawn unmirrored.
        const Canvas::Scope scope(canvas);
        if (mirrored) canvas.mirror(e.box.centre().x);
        const Box tail{e.box.x + 2, e.box.y + h * 0.22, h, h * 0.78 - 2};
        // The last corner lies inside the left edge and cuts the notch of the tail.
        const Point corners[] = {tail.at(0, 0), tail.at(1, 0), tail.at(1, 1), tail.at(0, 1), tail.at(0.28, 0.5)};
        goldEdge(canvas.polygon(corners).fill(color.darker(0.45)), 1);
    }
    // Drawn after the tails, to cover their inner ends.
    gloss(canvas.rect(band, 2), color);
    goldEdge(canvas, 1.5);
    write(canvas, e.caption, band.inset(8, band.h * 0.16),
          {.color = gold.lighter(0.4), .spacing = 0.08, .gilded = true});
}

void seal(Canvas& canvas, const Element& e) {
    const Box box = e.box.inset(e.box.shortSide() * 0.08);
    const double side = box.shortSide();
    canvas.rect(box, side * 0.12).fill(e.color(rgb(0xb8352a)));
    mottle(canvas, paper, 0.3);
    canvas.rect(box.inset(side * 0.07), side * 0.08).stroke(paper.alpha(0.9), std::max(1.0, side * 0.025));
    // Inset further than the frame, which lies at 0.07, so the caption stays within it.
    write(canvas, e.caption, box.inset(side * 0.16),
          {.color = paper, .outline = noOutline, .vertical = isUpright(box)});
}

}  // namespace

Styles textStyles() {
    // The last string lists the options a function reads besides its colour. Keep it in step with
    // the function when adding one.
    return {{"text", text, "size left right wrap vertical"},
            {"title", title, "size brush"},
            {"plaque", [](Canvas& c, const Element& e) { plaque(c, e.box, e.caption, e.color(red.darker(0.4))); }},
            {"ribbon", ribbon},
            {"seal", seal}};
}

}  // namespace paint
