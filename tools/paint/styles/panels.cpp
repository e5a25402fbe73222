/*
 * Paints the surfaces that hold other things: panels, paper sheets, rows, fields, frames, bands,
 * dividing lines and speech bubbles. A painter lays the surface first, then its grain and edges,
 * and a caption goes on after the surface beneath it. parchment and scroll share paperSheet, and
 * panel shares with it the watermark, inner border and heading, each of which leaves itself out if
 * the box is too small or the caption empty. The order of steps matters, because strokes apply to
 * whichever shape was traced last.
 */
#include "tools/paint/lettering.h"
#include "tools/paint/style.h"
#include "tools/paint/styles/ornament.h"
#include "tools/paint/styles/terrain.h"

// Surfaces that other things stand on.
namespace paint {
namespace {

using namespace pigment;

// The short side, in canvas units, from which a box gets an inner border; panel also picks the
// weight of its gold edge by it.
constexpr double smallestOrnamented = 110;

void innerBorder(Canvas& canvas, Box box, Color color) {
    if (box.shortSide() < smallestOrnamented) return;
    // The size only varies for short sides between 220 and 360; outside that range it stays at 11
    // or 18.
    const double fret = std::clamp(box.shortSide() * 0.05, 11.0, 18.0);
    // The key in cornerFrets is drawn 30 long for a nominal size of 20, so its arms reach 1.5
    // times the fret. The border lines start where the arms end.
    const double reach = fret * 1.5;
    for (const double side : {0, 1}) {
        const Box across = box.inset(reach, 0);
        const Box down = box.inset(0, reach);
        canvas.line(across.at(0, side), across.at(1, side)).stroke(color.alpha(0.4), 1);
        canvas.line(down.at(side, 0), down.at(side, 1)).stroke(color.alpha(0.4), 1);
    }
    cornerFrets(canvas, box, fret, color.alpha(0.85));
}

// Mountains, barely there, along the foot of a large surface.
void watermark(Canvas& canvas, Box box, uint64_t seed, Color color) {
    if (box.h < 200 || box.w < 260) return;
    // The peaks spill over the sides and the foot of the box. The clip cuts them off, and the
    // scope lifts it again before the caller draws its edge.
    const Canvas::Scope scope(canvas);
    canvas.rect(box).clip();
    Random random(seed);
    const double height = std::min(box.h * 0.42, 210.0);
    for (const double across : {0.62, 0.3, 0.92, 0.06, 0.78}) {
        // Peaks near the sides are taller, which leaves the middle of the surface quiet: the last
        // factor is about 1.02 at across 0.06 and 0.61 at 0.62.
        const double tall = height * random.between(0.5, 1) * (0.45 + std::abs(across - 0.5) * 1.3);
        // The box is 1.15 times as tall as the visible part, so the lowest stretch of each
        // mountain lies under the foot of the surface.
        mountain(canvas, {box.at(across, 1).x - height, box.bottom() - tall, 2 * height, tall * 1.15},
                 {color, color, color.alpha(0)}, random);
    }
}

void heading(Canvas& canvas, Box box, std::string_view caption, const Lettering& lettering) {
    if (caption.empty()) return;
    const double size = std::min(28.0, box.h * 0.4);
    // In a low box the heading sits in the middle; from a height of 72 on it stays 36 below the
    // top.
    const Point centre{box.centre().x, box.y + std::min(box.h / 2, 36.0)};
    // An estimate of half the text's width, at 0.56 of the size for each character, plus a gap of
    // 16. Four characters at size 28 give about 79.
    const double half = characters(caption).size() * size * 0.56 + 16;
    write(canvas, caption, Box::around(centre, box.w * 0.8, size), lettering);
    for (const double side : {-1, 1}) {
        const Point from{centre.x + side * half, centre.y};
        const Point to{centre.x + side * std::min(half + 110, box.w * 0.42), centre.y};
        // Without room for at least 20 units of line there is no flourish. The test does not
        // depend on the side, so both are drawn or neither. In a box 400 wide the limit is a half
        // of 148.
        if (half + 20 > box.w * 0.42) break;
        canvas.line(from, to).stroke(Paint::linear(from, to, {lettering.color, lettering.color.alpha(0)}), 1.2);
        diamond(canvas, from, 4, lettering.color);
    }
}

void panel(Canvas& canvas, const Element& e) {
    const Box box = e.box.inset(2);
    const Color color = e.color(lacquer);
    canvas.rect(box, 7).fill(Paint::vertical(box, {color.lighter(0.06), color, color.darker(0.3)}));
    mottle(canvas, color.lighter(0.3), 0.09);
    if (!e.has("plain")) watermark(canvas, box, e.seed, color.lighter(0.5).alpha(0.13));
    // The rectangle is traced again because watermark may have left another shape on the canvas.
    // The edge follows the mountains, so they cannot run over it.
    goldEdge(canvas.rect(box, 7), box.shortSide() < smallestOrnamented ? 1.4 : 2.2);
    if (!e.has("plain")) {
        // A foot keeps the border clear of a line of figures along the bottom.
        Box inner = box.inset(7.5);
        // innerBorder measures what is left, so a foot can take the border away: an element 130
        // tall leaves 111 here, and a foot of 10 brings it to 101, under the limit.
        inner.h -= e.number("foot", 0);
        innerBorder(canvas, inner, gold);
    }
    heading(canvas, box, e.caption, {.color = gold, .spacing = 0.12, .gilded = true});
}

void paperSheet(Canvas& canvas, Box box, const Element& e) {
    const Color color = e.color(paper);
    canvas.rect(box, 4).fill(Paint::radial(box.inset(-box.w * 0.25, -box.h * 0.25),
                                           {color.lighter(0.3), color.lighter(0.15), color, color.mixed(wood, 0.3)}));
    mottle(canvas, wood, 0.13);
    // The edge has to be drawn here, while the sheet is still the current shape; the watermark and
    // border trace their own.
    canvas.stroke(wood.darker(0.2), 1.5);
    if (!e.has("plain")) {
        watermark(canvas, box, e.seed, rgb(0x4c5a55).alpha(0.22));
        innerBorder(canvas, box.inset(7.5), wood.mixed(red, 0.4));
    }
    heading(canvas, box, e.caption, {.color = red.darker(0.35), .outline = noOutline, .spacing = 0.12});
}

void parchment(Canvas& canvas, const Element& e) {
    paperSheet(canvas, e.box.inset(1), e);
}

void scroll(Canvas& canvas, const Element& e) {
    const double rod = std::clamp(e.box.shortSide() * 0.12, 8.0, 24.0);
    // The sheet's sides end beneath the rollers, which are drawn afterwards. With a rod of 20 the
    // sheet begins 16 from the left and the roller covers 1 to 21.
    paperSheet(canvas, e.box.inset(rod * 0.8, rod * 0.7), e);
    for (const double x : {e.box.x + 1, e.box.right() - rod - 1}) {
        const Box roller{x, e.box.y + 1, rod, e.box.h - 2};
        // The gold core is narrower than the red barrel but runs the full height, so it shows as a
        // knob of 0.45 rods at each end.
        canvas.rect(roller.inset(rod * 0.2, 0), 3).fill(goldLeaf(roller)).stroke(ink.alpha(0.7), 1);
        canvas.rect(roller.inset(0, rod * 0.45), 3)
            .fill(Paint::horizontal(roller, {red.darker(0.5), red.lighter(0.1), red.darker(0.2), red.darker(0.6)}))
            .stroke(ink.alpha(0.7), 1);
    }
}

void row(Canvas& canvas, const Element& e) {
    const Box box = e.box.inset(1.5);
    const Color base = e.color(rgb(0x28383f));
    // A pressed row takes on a quarter of gold, and its edge goes from half to full strength.
    const Color color = e.pressed() ? base.mixed(gold, 0.25) : base;
    canvas.rect(box, 6).fill(Paint::vertical(box, {color.lighter(0.04).alpha(0.95), color.darker(0.3).alpha(0.95)}));
    canvas.stroke(black.alpha(0.4), 2.6).stroke(gold.alpha(e.pressed() ? 1 : 0.5), 1);
    canvas.line({box.x + 6, box.y + 2}, {box.right() - 6, box.y + 2}).stroke(white.alpha(0.07), 1);
    write(canvas, e.caption, box.inset(10, box.h * 0.2), {.size = 24});
}

void field(Canvas& canvas, const Element& e) {
    const Box box = e.box.inset(1.5);
    const Color color = e.color(lacquer.darker(0.5));
    // The gradient spans only the top 10 units, which shades the upper edge and makes the field
    // look sunken.
    canvas.rect(box, 5).fill(Paint::linear(box.at(0, 0), {box.x, box.y + 10}, {color.darker(0.35), color}));
    canvas.stroke(gold.darker(0.2).alpha(0.8), 1.2);
    // The lettering follows the brightness of the chosen colour, so a light field gets dark text.
    write(canvas, e.caption, box.inset(12, box.h * 0.2),
          {.size = 22, .color = color.brightness() > 0.5 ? wood : gold, .outline = noOutline, .align = 0});
}

void frame(Canvas& canvas, const Element& e) {
    const double width = e.number("width", e.box.shortSide() < 60 ? 2 : 3);
    // The dark line is width + 1.6 thick, so half of it just fits in this inset: at a width of 3
    // the line reaches out 2.3 and the inset is 2.5.
    const Box box = e.box.inset(width / 2 + 1);
    const Color color = e.color(gold);
    e.has("round") ? canvas.ellipse(box) : canvas.rect(box, 6);
    // The filling goes in before the strokes, or it would cover the inner half of the edge.
    if (e.has("fill")) canvas.fill(e.color(lacquer, "fill"));
    canvas.stroke(ink.alpha(0.8), width + 1.6);
    canvas.stroke(
        Paint::linear(box.at(0, 0), box.at(1, 1), {color.lighter(0.55), color, color.darker(0.15), color.lighter(0.3)}),
        width);
    if (!e.has("round") && !e.has("plain")) {
        cornerFrets(canvas, box.inset(width), std::clamp(box.shortSide() * 0.09, 5.0, 16.0),
                    color.lighter(0.3).alpha(0.85));
    }
}

void fill(Canvas& canvas, const Element& e) {
    const Color color = e.color(black.alpha(0.5));
    // Either call leaves one current shape, which the fill below uses.
    e.has("round") ? canvas.ellipse(e.box) : canvas.rect(e.box, e.number("radius", 0));
    canvas.fill(e.has("fade") ? Paint::horizontal(e.box, {color.alpha(0), color, color, color, color.alpha(0)})
                              : color);
    write(canvas, e.caption, e.box.inset(e.box.shortSide() * 0.18), {.size = 26});
}

// A band across the screen, without ends.
void strip(Canvas& canvas, const Element& e) {
    const Color color = e.color(lacquer);
    canvas.rect(e.box).fill(Paint::vertical(e.box, {color.lighter(0.08), color, color.darker(0.4)}));
    mottle(canvas, color.lighter(0.3), 0.09);
    // Only the top and bottom get lines; the sides stay bare so that the band seems to run on.
    for (const double side : {0, 1}) {
        const Box edge = e.box.inset(0, 1);
        const Box inner = e.box.inset(0, 4.5);
        canvas.line(edge.at(0, side), edge.at(1, side))
            .stroke(Paint::horizontal(edge, {gold.darker(0.35), gold.lighter(0.35), gold.darker(0.35)}), 2);
        canvas.line(inner.at(0, side), inner.at(1, side)).stroke(gold.alpha(0.25), 1);
    }
    write(canvas, e.caption, e.box.inset(10, e.box.h * 0.22),
          {.size = 30, .color = gold, .spacing = 0.12, .gilded = true});
}

void line(Canvas& canvas, const Element& e) {
    const Color color = e.color(gold.alpha(0.75));
    const bool upright = e.box.h > e.box.w;
    const Point from = upright ? e.box.at(0.5, 0) : e.box.at(0, 0.5);
    const Point to = upright ? e.box.at(0.5, 1) : e.box.at(1, 0.5);
    canvas.line(from, to).stroke(Paint::linear(from, to, {color.alpha(0.1), color, color, color, color.alpha(0.1)}),
                                 1.4);
    // The diamond is 8 across, so it appears only where the box is thick enough to hold it.
    if (e.box.shortSide() >= 8) diamond(canvas, e.box.centre(), 4, color);
}

void bubble(Canvas& canvas, const Element& e) {
    const std::string_view tail = e.word("tail", "left");
    if (tail != "left" && tail != "right" && tail != "down" && tail != "none") {
        throw std::runtime_error("tail= is left, right, down or none");
    }
    constexpr double length = 14;
    Box box = e.box.inset(2);
    // A tail on the left both moves and narrows the body. An element 100 wide at x 0 gets a body
    // from 16 to 98, and with the tail on the right one from 2 to 84.
    if (tail == "left") box.x += length;
    if (tail == "left" || tail == "right") box.w -= length;
    if (tail == "down") box.h -= length;
    const auto traceTail = [&]() -> Canvas& {
        // The tail sits at mid height in a low bubble and 36 below the top in a tall one. Its root
        // lies 2 inside the body so that the two overlap.
        const double y = box.y + std::min(box.h / 2, 36.0);
        const double x = tail == "left" ? box.x + 2 : box.right() - 2;
        if (tail != "down") {
            return canvas.start({x, y - 8})
                .lineTo({tail == "left" ? x - length : x + length, y + 2})
                .lineTo({x, y + 8});
        }
        const Point foot = box.at(0.5, 1);
        return canvas.start({foot.x - 9, foot.y - 2})
            .lineTo({foot.x, foot.y + length - 2})
            .lineTo({foot.x + 9, foot.y - 2});
    };
    const Color color = e.color(paper);
    const Paint surface = Paint::vertical(box, {color.lighter(0.12), color.darker(0.06)});
    // The tail is traced twice. Its edge goes on first, then the body, whose own edge crosses the
    // root, and the second fill wipes out that crossing so that bubble and tail read as one shape.
    // Both use the same gradient, so no seam shows.
    if (tail != "none") traceTail().stroke(gold.darker(0.3), 4);
    canvas.rect(box, 12).stroke(gold.darker(0.3), 4).fill(surface);
    if (tail != "none") traceTail().fill(surface);
    write(canvas, e.caption, box.inset(14, std::min(box.h * 0.18, 14.0)),
          {.size = 22, .color = color.brightness() > 0.5 ? ink : cream, .outline = noOutline});
}

}  // namespace

Styles panelStyles() {
    // row is the one painter here that asks e.pressed(), and the one entry with a fourth value.
    return {{"panel", panel, "plain foot"},
            {"parchment", parchment, "plain"},
            {"scroll", scroll, "plain"},
            {"row", row, "", true},
            {"field", field},
            {"frame", frame, "width round plain fill"},
            {"fill", fill, "radius round fade"},
            {"strip", strip},
            {"line", line},
            {"bubble", bubble, "tail"},
            {"blank", [](Canvas&, const Element&) {}}};
}

}  // namespace paint
