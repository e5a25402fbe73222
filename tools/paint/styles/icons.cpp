/*
 * Paints single objects fitted to their boxes: signs with or without a tile, a die showing one
 * face, and a wheel of labelled sectors. sign is the shared core: icon lays a tile and calls it
 * for the inside, while the "sign" entry of the table calls it straight on the element's box. The
 * painters count on the canvas keeping its shape after a fill or stroke, so that several coats can
 * go on one outline.
 */
#include "tools/paint/lettering.h"
#include "tools/paint/lookup.h"
#include "tools/paint/style.h"
#include "tools/paint/styles/emblems.h"
#include "tools/paint/styles/ornament.h"

// Things: items on their tiles, bare emblems and the pieces of games.
namespace paint {
namespace {

using namespace pigment;

void sign(Canvas& canvas, const Element& e, Box room) {
    if (!e.has("emblem"))
        return write(canvas, e.caption, room.inset(room.shortSide() * 0.08), {.color = gold, .gilded = true});
    paintEmblem(canvas, e.word("emblem"), room, e);
    // The label starts at 0.78 and is 0.3 tall, so it hangs 0.08 below the room and 0.05 out at
    // each side. The inset that icon leaves round the room takes up this overhang.
    write(canvas, e.caption, room.part(-0.05, 0.78, 1.1, 0.3), {.size = 24});
}

void icon(Canvas& canvas, const Element& e) {
    const Box box = e.box.inset(1.5);
    const Color color = e.color(rgb(0x4a5c63));
    const double radius = box.shortSide() * 0.09;
    // The gradient's box is larger than the tile by 0.22 of the short side all round, so on a
    // square tile only the corners come near the darkest tone.
    canvas.rect(box, radius)
        .fill(Paint::radial(box.inset(-box.shortSide() * 0.22),
                            {color.lighter(0.18), color.darker(0.35), color.darker(0.78)}));
    canvas.stroke(ink, 2.6).stroke(color.mixed(gold, 0.5).lighter(0.15), 1.3);
    sign(canvas, e, box.inset(box.shortSide() * 0.1));
}

void dice(Canvas& canvas, const Element& e) {
    constexpr std::string_view pips[] = {
        "O50 50 17 17",
        "O32 32 10 10 68 68 10 10",
        "O27 27 9 9 50 50 9 9 73 73 9 9",
        "O31 31 10 10 69 31 10 10 31 69 10 10 69 69 10 10",
        "O28 28 9 9 72 28 9 9 50 50 9 9 28 72 9 9 72 72 9 9",
        "O32 25 8 8 68 25 8 8 32 50 8 8 68 50 8 8 32 75 8 8 68 75 8 8",
    };
    // A caption that is no number becomes 0 and so fails the same range test as 0 or 7.
    const int face = parseNumber<int>(e.caption).value_or(0);
    if (face < 1 || face > std::ssize(pips)) throw std::runtime_error("the caption of dice is a face from 1 to 6");
    canvas.fit(e.box.inset(1), 100, 100);
    inked(canvas.rect({2, 2, 96, 96}, 18), e.color(rgb(0xf7f0de)), 2.5);
    // Faces count from one and the array from zero. The pips are placed in the 100 by 100 space
    // set up by fit.
    canvas.path(pips[face - 1]).fill(face == 1 || face == 4 ? rgb(0xc53226) : rgb(0x1f3350));
}

// The first sector is centred on the top, and the others follow clockwise.
void wheel(Canvas& canvas, const Element& e) {
    const std::vector<std::string> labels = split(e.caption, "/");
    // Without the option there is a sector for each label, but never fewer than 2 or more than 64.
    // Twelve sectors with eight labels leave the last four blank, and labels beyond the count are
    // not drawn.
    const int count = static_cast<int>(std::clamp<double>(e.number("sectors", labels.size()), 2, 64));
    const Point centre = e.box.centre();
    const double radius = e.box.shortSide() / 2 - 3;
    const double step = fullTurn / count;
    gloss(canvas.circle(centre, radius), red.darker(0.2));
    goldEdge(canvas, 3);
    for (int i = 0; i < count; ++i) {
        const Canvas::Scope scope(canvas);
        const Color color = i % 2 ? e.color(rgb(0x24505a)) : lacquer;
        // Each sector is drawn at the top, half a step to either side, on a canvas already turned
        // by i steps. With eight sectors the third is turned a quarter and ends up on the right.
        // Its stud and label turn with it.
        canvas.rotate(centre, i * step).sector(centre, radius * 0.9, -pi / 2 - step / 2, -pi / 2 + step / 2);
        canvas.fill(Paint::radial(e.box.square(), {color.darker(0.4), color.lighter(0.08)})).stroke(gold, 1.5);
        gloss(canvas.circle(polar(centre, radius * 0.95, -pi / 2 + step / 2), radius * 0.022), cream);
        if (i >= std::ssize(labels)) continue;
        // The label's width shrinks once there are more than 16 sectors: step * 0.42 then falls
        // below 0.16, and for 64 sectors it is about 0.04 of the radius.
        const Box room =
            Box::around(polar(centre, radius * 0.62, -pi / 2), radius * std::min(step * 0.42, 0.16), radius * 0.46);
        write(canvas, labels[i], room, {.color = gold, .gilded = true, .vertical = true});
    }
    // The hub is painted last to cover the point where the sectors meet.
    gloss(canvas.circle(centre, radius * 0.2), red);
    goldEdge(canvas, 3);
}

}  // namespace

Styles iconStyles() {
    return {{"icon", icon, "emblem tint"},
            {"sign", [](Canvas& c, const Element& e) { sign(c, e, e.box.inset(1)); }, "emblem tint"},
            {"dice", dice},
            {"wheel", wheel, "sectors"}};
}

}  // namespace paint
