/*
 * Paints things a user taps or reads a value from, with controlStyles() tying style names to the
 * functions. Typically a function builds a path, fills or glosses it, edges that same path in gold
 * and writes the caption last, so the order of calls matters. Insets leave room inside the
 * element's box for edges and shadows. disc() is the shared base of the round buttons and hands
 * back the inner box for their signs.
 */
#include "tools/paint/lettering.h"
#include "tools/paint/lookup.h"
#include "tools/paint/style.h"
#include "tools/paint/styles/emblems.h"
#include "tools/paint/styles/ornament.h"

// Things that are tapped, or that show a value.
namespace paint {
namespace {

using namespace pigment;

constexpr Color restingTab = rgb(0x2b3d44);

// A pressed colour moves towards amber if red outweighs green, otherwise towards a pale
// blue-green. The round button's default 0x2a5058 has red 0x2a below green 0x50, so it takes the
// second.
Color faceColor(const Element& e, Color otherwise) {
    const Color color = e.color(otherwise);
    if (!e.pressed()) return color;
    return color.mixed(color.r > color.g ? rgb(0xf0a845) : rgb(0x7fe0d0), 0.4);
}

void button(Canvas& canvas, const Element& e) {
    // The inset leaves room for the shadow two units lower. Pressing sinks the face by one unit,
    // which brings the shadow exactly to the bottom of the element's box.
    const Box box = e.box.inset(2.5).moved(0, e.pressed() ? 0.5 : -0.5);
    const double notch = std::min(box.shortSide() * 0.15, 8.0);
    canvas.notched(box.moved(0, 2), notch).fill(black.alpha(0.4));
    gloss(canvas.notched(box, notch), faceColor(e, red.darker(0.08)));
    goldEdge(canvas, 1.8);
    canvas.notched(box.inset(3.5), notch).stroke(gold.alpha(0.35), 1);
    const bool upright = box.h > box.w * 1.4;
    const double side = box.shortSide();
    const size_t length = characters(e.caption).size();
    // Side ornaments need room beside the caption: with a short side of 40, two characters call
    // for more than 101.6 units of width. An empty caption gets none.
    if (length > 0 && box.w > side * (0.62 * length + 1.3)) {
        for (const double x : {box.x + side * 0.3, box.right() - side * 0.3}) {
            diamond(canvas, {x, box.centre().y}, side * 0.07, gold.alpha(0.85));
        }
    }
    write(canvas, e.caption, box.inset(std::min(side * 0.2, 12.0), side * 0.17),
          {.size = e.number("size", std::min(side * 0.56, 32.0)),
           .outline = ink.alpha(0.55),
           .spacing = length == 2 ? 0.16 : 0,
           .vertical = upright});
}

void tab(Canvas& canvas, const Element& e) {
    const Box box = e.box.inset(2, 1.5);
    const bool upright = box.h > box.w * 1.4;
    const double shoulder = std::min(box.shortSide() * 0.3, 14.0);
    canvas.start(box.at(0, 1)).lineTo({box.x, box.y + shoulder}).curveTo(box.at(0, 0), {box.x + shoulder, box.y});
    canvas.lineTo({box.right() - shoulder, box.y}).curveTo(box.at(1, 0), {box.right(), box.y + shoulder});
    gloss(canvas.lineTo(box.at(1, 1)).close(), e.pressed() ? e.color(red) : restingTab);
    canvas.stroke(ink, 3).stroke(e.pressed() ? goldLeaf(box) : gold.alpha(0.6), e.pressed() ? 1.8 : 1.2);
    write(canvas, e.caption, box.inset(box.shortSide() * 0.18),
          {.size = e.number("size", std::min(box.shortSide() * 0.52, 26.0)),
           .color = e.pressed() ? cream : paper.darker(0.12),
           .outline = ink.alpha(0.55),
           .vertical = upright});
}

// A lacquered disc in a gold ring. Returns the room inside it.
Box disc(Canvas& canvas, Box box, Color color) {
    box = box.square().inset(2.5);
    canvas.ellipse(box.moved(0, 1.5)).fill(black.alpha(0.4));
    canvas.ellipse(box).fill(Paint::radial(box.inset(-box.w * 0.2).moved(0, -box.h * 0.2),
                                           {color.lighter(0.22), color, color.darker(0.55)}));
    goldEdge(canvas, std::clamp(box.w * 0.04, 1.3, 3.5));
    if (box.w > 44) canvas.ellipse(box.inset(box.w * 0.075)).stroke(gold.alpha(0.4), 1);
    // Taking 0.19 off both sides leaves 62 percent of the width: a box of 60 gives a disc of 55
    // and a room of 34.1.
    return box.inset(box.w * 0.19);
}

void roundButton(Canvas& canvas, const Element& e) {
    // Without an emblem or glyph the caption itself becomes the sign inside the disc, and no label
    // band is drawn.
    const bool hasSign = e.has("emblem") || e.has("glyph");
    const bool labelled = hasSign && !e.caption.empty();
    const double label = labelled ? std::clamp(e.box.h * 0.25, 13.0, 24.0) : 0;
    // The disc gives up 0.6 of the label's height, so the label overlaps its foot. At a height of
    // 80 the label is 20, the disc's box ends at 68 and the band begins at 58.
    const Box room = disc(canvas, {e.box.x, e.box.y, e.box.w, e.box.h - label * 0.6}, faceColor(e, rgb(0x2a5058)));
    if (e.has("emblem")) paintEmblem(canvas, e.word("emblem"), room.inset(-room.w * 0.08), e);
    write(canvas, hasSign ? e.word("glyph") : e.caption, room, {.color = gold.lighter(0.2), .gilded = true});
    if (!labelled) return;
    const Box band{e.box.x, e.box.bottom() - label - 2, e.box.w, label + 2};
    const Color shade = ink.alpha(0.8);
    canvas.rect(band).fill(Paint::horizontal(band, {shade.alpha(0), shade, shade, shade, shade.alpha(0)}));
    write(canvas, e.caption, band.inset(2, 2));
}

// A disc with a sign that is drawn in a box of 100 by 100.
void signButton(Canvas& canvas, const Element& e, Color color, std::string_view sign) {
    canvas.fit(disc(canvas, e.box, faceColor(e, color)), 100, 100);
    canvas.path(sign).stroke(ink.alpha(0.6), 24).stroke(goldLeaf({0, 20, 100, 200}), 16);
}

void arrow(Canvas& canvas, const Element& e) {
    struct Direction {
        std::string_view name;
        double quarterTurns;
    };
    static constexpr Direction directions[] = {{"right", 0}, {"down", 1}, {"left", 2}, {"up", 3}};
    const double angle = named(directions, e.word("to", "right"), "direction").quarterTurns * pi / 2;
    {
        const Canvas::Scope scope(canvas);
        const Box box = e.box.inset(2);
        // The turn happens inside the 100 by 100 square and the stretch to the box applies to the
        // result, so an arrow pointing up still fills a tall box. In the other order the box's
        // proportions would turn too.
        canvas.translate(box.at(0, 0)).scale(box.w / 100, box.h / 100).rotate({50, 50}, angle);
        canvas.path(e.has("shaft") ? "M2 36 50 34 44 6 98 50 44 94 50 66 2 64Z"
                                   : "M8 2Q46 34 96 50Q46 66 8 98Q38 50 8 2Z");
    }
    // The path outlives the scope but the uneven scale does not, so the outline keeps an even
    // width.
    inked(canvas, e.color(rgb(0xf0cb70)), 1.5);
}

void dot(Canvas& canvas, const Element& e) {
    gloss(canvas.ellipse(e.box.square().inset(2)), e.pressed() ? e.color(gold.lighter(0.35)) : e.color(restingTab));
    canvas.stroke(gold.alpha(0.8), 1.2);
}

void check(Canvas& canvas, const Element& e) {
    const Box box = e.box.square().inset(3);
    if (!e.has("bare")) goldEdge(canvas.rect(box, 4).fill(lacquer.darker(0.4)), 1.5);
    // Unpressed, the box stays empty. A bare tick has no box and is drawn in either state.
    if (!e.pressed() && !e.has("bare")) return;
    canvas.fit(box, 100, 100).path("M20 52 42 76 84 22").stroke(ink, 22).stroke(e.color(rgb(0x8fdc7a)), 14);
}

void toggle(Canvas& canvas, const Element& e) {
    const Box box = e.box.inset(2.5);
    const bool on = e.pressed();
    gloss(canvas.rect(box, box.h / 2), on ? e.color(jade) : lacquer);
    goldEdge(canvas, 1.6);
    const Box knob = Box{on ? box.right() - box.h : box.x, box.y, box.h, box.h}.inset(4);
    gloss(canvas.ellipse(knob), on ? gold.lighter(0.45) : stone);
    canvas.stroke(ink.alpha(0.7), 1);
    // The word goes in the part that the knob leaves free, nudged towards the knob and away from
    // the rounded end. The element's caption is not used.
    write(canvas, on ? "开" : "关",
          Box{on ? box.x + 6 : box.x + box.h - 4, box.y, box.w - box.h, box.h}.inset(0, box.h * 0.2),
          {.color = on ? cream : stone});
}

void track(Canvas& canvas, const Element& e) {
    const Box box = e.box.inset(1);
    canvas.rect(box, box.shortSide() / 2)
        .fill(e.color(lacquer.darker(0.55)))
        .stroke(gold.darker(0.15).alpha(0.85), 1.2);
}

void bar(Canvas& canvas, const Element& e) {
    // Thin bars lose one unit a side instead of two: a height of 11 keeps 9, and 12 keeps 8.
    const Box box = e.box.inset(e.box.shortSide() >= 12 ? 2 : 1);
    const Color color = e.color(gold);
    canvas.rect(box, box.shortSide() / 2)
        .fill(Paint::vertical(box, {color.lighter(0.42), color.lighter(0.06), color.darker(0.1), color.darker(0.32)}));
}

void badge(Canvas& canvas, const Element& e) {
    const Box box = e.box.inset(1.5);
    gloss(canvas.rect(box, box.shortSide() / 2), e.color(rgb(0xc93a2c)));
    goldEdge(canvas, 1.3);
    write(canvas, e.caption, box.inset(box.shortSide() * 0.18));
}

}  // namespace

Styles controlStyles() {
    // The last field is true for the styles whose functions read pressed(). Lambdas without
    // captures convert to the plain function pointer that Style holds.
    return {
        {"button", button, "size", true},
        {"tab", tab, "size", true},
        {"round", roundButton, "emblem glyph tint", true},
        {"close", [](Canvas& c, const Element& e) { signButton(c, e, red, "M22 22 78 78M78 22 22 78"); }, "", true},
        {"plus", [](Canvas& c, const Element& e) { signButton(c, e, jade, "M50 12 50 88M12 50 88 50"); }, "", true},
        {"minus", [](Canvas& c, const Element& e) { signButton(c, e, jade, "M12 50 88 50"); }, "", true},
        {"arrow", arrow, "to shaft"},
        {"dot", dot, "", true},
        {"check", check, "bare", true},
        {"switch", toggle, "", true},
        {"track", track},
        {"bar", bar},
        {"badge", badge},
    };
}

}  // namespace paint
