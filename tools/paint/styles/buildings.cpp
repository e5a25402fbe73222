/*
 * Paints one of a set of buildings, picked by the element's `kind` word, with an optional name
 * plaque across its foot. building() maps the plan onto the element's box, lays glow and shadow,
 * then calls the drawing function found in `kinds`. Those functions work in plan units and stack
 * shared parts such as storeys, roofs and terraces. Nothing sorts the parts, so the order of calls
 * decides what covers what, and heights are chosen to overlap a little where parts meet.
 */
#include "tools/paint/lettering.h"
#include "tools/paint/lookup.h"
#include "tools/paint/style.h"
#include "tools/paint/styles/emblems.h"
#include "tools/paint/styles/ornament.h"
#include "tools/paint/styles/terrain.h"

// Buildings, each drawn in a box of 200 by 160 with the ground at 150.
namespace paint {
namespace {

using namespace pigment;

constexpr double plotWidth = 200;
constexpr double plotHeight = 160;
constexpr double middle = plotWidth / 2;
constexpr Color plaster = rgb(0xece2c9);
constexpr Color lamplight = rgb(0xe9c47c);

// Takes half the width off the plan's middle, so centred(136, 164, 12) spans 18 to 182 across and
// 136 to 148 down.
Box centred(double top, double width, double height) {
    return {middle - width / 2, top, width, height};
}

// `ridge` is the width of the top, as a share of the eaves'.
void roof(Canvas& canvas, Box box, double ridge, Color tiles) {
    const double left = 0.5 - ridge / 2;
    // Builds the silhouette afresh on request, because the tile lines replace the current path
    // between the fill and the final outline.
    const auto outline = [&]() -> Canvas& {
        canvas.start(box.at(left, 0))
            .lineTo(box.at(1 - left, 0))
            .curveTo(box.at(1 - left * 0.6, 0.78), box.at(1, 0.58));
        canvas.curveTo(box.at(0.96, 1), box.at(0.82, 1))
            .lineTo(box.at(0.18, 1))
            .curveTo(box.at(0.04, 1), box.at(0, 0.58));
        return canvas.curveTo(box.at(left * 0.6, 0.78), box.at(left, 0)).close();
    };
    outline().fill(Paint::vertical(box, {tiles.darker(0.3), tiles, tiles.lighter(0.22)}));
    {
        // Confines the clip to the tile lines; left in force, it would cut off the outer half of
        // the edge strokes below.
        const Canvas::Scope scope(canvas);
        canvas.clip();
        // Steps by five units as a share of the width, so tile lines are five apart at the eaves
        // whatever the roof's size; a roof 184 wide gets 37.
        for (double across = 0; across <= 1; across += 5 / box.w) {
            const double top = left + across * ridge;
            canvas.start(box.at(top, 0)).curveTo(box.at((top * 2 + across) / 3, 0.7), box.at(across, 1));
            canvas.stroke(tiles.darker(0.6).alpha(0.5), 0.8);
        }
    }
    outline().stroke(tiles.darker(0.7), 1.2);
    canvas.start(box.at(0, 0.58)).curveTo(box.at(0.04, 1), box.at(0.18, 1)).lineTo(box.at(0.82, 1));
    canvas.curveTo(box.at(0.96, 1), box.at(1, 0.58)).stroke(gold, 1.2);
}

void crest(Canvas& canvas, Box roofBox, double ridge, Color tiles) {
    roof(canvas, roofBox, ridge, tiles);
    const Box top = Box::around(roofBox.at(0.5, 0), roofBox.w * ridge + 8, 10);
    // A ridge this short is nearly a point, so it takes a finial instead of a beam. The finial's
    // tip uses the plan's middle, so such a roof must be centred; the off-centre crests in arch()
    // have a ridge of 0.55 and take the other branch.
    if (ridge < 0.15) {
        canvas.line(top.centre(), {middle, top.y - 7}).stroke(gold.darker(0.3), 1.6);
        return inked(canvas.circle(top.at(0.5, 0.3), 3), gold, 0.8);
    }
    canvas.start(top.at(0, 0)).curveTo(top.at(0.02, 0.5), top.at(0.12, 0.5)).lineTo(top.at(0.88, 0.5));
    canvas.curveTo(top.at(0.98, 0.5), top.at(1, 0)).stroke(tiles.darker(0.65), 3.6).stroke(gold.alpha(0.7), 1);
}

// Draws one more pillar than there are bays, centred on the bay boundaries, so the outer two stand
// half outside the box. `bays` must be at least 1, as it is a divisor.
void pillars(Canvas& canvas, Box box, int bays) {
    for (int i = 0; i <= bays; ++i) inked(canvas.rect(Box::around(box.at(1.0 * i / bays, 0.5), 4.4, box.h)), red, 0.7);
    inked(canvas.rect({box.x - 2, box.y, box.w + 4, 6}), red.darker(0.4), 0.7);
}

// A wall of lattice windows between pillars, with a door in the middle bay.
void storey(Canvas& canvas, Box box, int bays) {
    inked(canvas.rect(box), plaster, 0.8);
    for (int i = 0; i < bays; ++i) {
        const Box bay = box.part(1.0 * i / bays, 0, 1.0 / bays, 1);
        // Integer division finds the middle of an odd count: 5 bays give index 2, and 3 give 1. An
        // even count would put the door right of centre.
        if (i == bays / 2) {
            inked(canvas.rect(bay.part(0.2, 0.3, 0.6, 0.7)), wood.darker(0.55), 0.8);
            continue;
        }
        const Box window = bay.part(0.24, 0.34, 0.52, 0.38);
        canvas.rect(window).fill(lamplight).stroke(wood, 1);
        for (const double t : {0.33, 0.67}) {
            canvas.line(window.at(t, 0), window.at(t, 1)).stroke(wood, 0.7);
            canvas.line(window.at(0, t), window.at(1, t)).stroke(wood, 0.7);
        }
    }
    pillars(canvas, box, bays);
    canvas.rect(box).fill(Paint::vertical(box, {black.alpha(0.4), black.alpha(0), black.alpha(0)}));
}

void terrace(Canvas& canvas, Box box) {
    inked(canvas.rect(box), stone, 0.9);
    // Steps are the height divided by 2.6 rather than 3, so the lowest juts out below the terrace:
    // with a height of 12 they start at 0, 4.6 and 9.2 and end at 13.8.
    for (int step = 0; step < 3; ++step) {
        inked(canvas.rect(centred(box.y + box.h * step / 2.6, 30 + step * 7, box.h / 2.6)), stone.lighter(0.3), 0.6);
    }
}

void lanterns(Canvas& canvas, double y, double spread) {
    for (const double x : {middle - spread, middle + spread})
        paintEmblem(canvas, "lantern", Box::around({x, y}, 17, 17));
}

// Works upwards from the ground, so that a roof hides the top of the wall under it and the next
// wall hides that roof's ridge: the lower roof spans 70 to 99 over a wall starting at 94, and the
// upper wall ends at 71.
void hall(Canvas& canvas, Color tiles) {
    terrace(canvas, centred(136, 164, 12));
    storey(canvas, centred(94, 132, 42), 5);
    roof(canvas, centred(70, 184, 29), 0.6, tiles);
    storey(canvas, centred(52, 96, 19), 5);
    crest(canvas, centred(20, 148, 37), 0.5, tiles);
    lanterns(canvas, 108, 76);
}

void house(Canvas& canvas, Color tiles) {
    terrace(canvas, centred(141, 140, 8));
    storey(canvas, centred(92, 116, 49), 3);
    crest(canvas, centred(52, 164, 45), 0.58, tiles);
    lanterns(canvas, 107, 68);
}

void shop(Canvas& canvas, Color tiles) {
    canvas.path("M184 148 184 34M188 42 162 42").stroke(wood.darker(0.3), 2.4);
    terrace(canvas, centred(142, 132, 7));
    storey(canvas, centred(102, 112, 40), 3);
    roof(canvas, centred(86, 148, 20), 0.72, tiles);
    storey(canvas, centred(58, 96, 29), 3);
    crest(canvas, centred(28, 134, 35), 0.55, tiles);
    inked(canvas.path("M165 43 181 43 181 86 173 79 165 86Z"), red.lighter(0.1), 0.8);
    canvas.circle({173, 58}, 4.5).stroke(gold, 1.4);
    lanterns(canvas, 115, 64);
}

void pagoda(Canvas& canvas, Color tiles) {
    terrace(canvas, centred(141, 100, 8));
    constexpr int floors = 4;
    // Floors rise by 29 and narrow by 10, with walls starting at 118, 89, 60 and 31. The second
    // wall ends at 112, four units below the top of the first roof at 108, so no gap shows.
    for (int floor = 0; floor < floors; ++floor) {
        const double top = 118 - floor * 29;
        const double width = 66 - floor * 10;
        storey(canvas, centred(top, width, 23), 3);
        floor + 1 < floors ? roof(canvas, centred(top - 10, width + 44, 15), 0.5, tiles)
                           : crest(canvas, centred(top - 17, width + 42, 22), 0.06, tiles);
    }
}

void pavilion(Canvas& canvas, Color tiles) {
    terrace(canvas, centred(138, 116, 10));
    canvas.path("M58 124 86 124M114 124 142 124M58 131 86 131M114 131 142 131").stroke(red.darker(0.2), 2);
    pillars(canvas, centred(82, 84, 56), 3);
    crest(canvas, centred(34, 144, 53), 0.05, tiles);
    lanterns(canvas, 96, 58);
}

void gate(Canvas& canvas, Color tiles) {
    storey(canvas, centred(62, 92, 30), 5);
    crest(canvas, centred(30, 136, 37), 0.52, tiles);
    for (double x = 16; x < 180; x += 15.8) inked(canvas.rect({x, 85, 10, 9}), stone.darker(0.1), 0.8);
    inked(canvas.path("M15 92 185 92 192 149 8 149Z"), stone.darker(0.1), 1);
    for (int course = 0; course < 6; ++course) {
        const double y = 92 + course * 9.5;
        canvas.line({15, y}, {185, y}).stroke(ink.alpha(0.2), 0.7);
        for (double x = 24 + course % 2 * 9; x < 182; x += 18)
            canvas.line({x, y}, {x, y + 9.5}).stroke(ink.alpha(0.2), 0.7);
    }
    // Stroked while still open, so the stone trim has no line along the ground. close() then turns
    // the same path into the door, whose fill hides the inner half of the trim.
    canvas.path("M81 149 81 124C81 100 119 100 119 124L119 149").stroke(stone.lighter(0.35), 7);
    inked(canvas.close(), red.darker(0.4), 1);
    canvas.path("M100 107 100 149").stroke(ink, 1).path("O95 130 1.8 1.8 105 130 1.8 1.8").fill(gold);
    lanterns(canvas, 112, 36);
}

void arch(Canvas& canvas, Color tiles) {
    pillars(canvas, centred(88, 138, 60), 3);
    for (const double x : {14.0, 114.0}) crest(canvas, {x, 68, 72, 22}, 0.55, tiles);
    pillars(canvas, centred(56, 46, 92), 1);
    plaque(canvas, centred(64, 42, 20), "", lacquer);
    crest(canvas, centred(32, 98, 28), 0.52, tiles);
    for (const double x : {31, 77, 123, 169}) inked(canvas.rect({x - 6, 138, 12, 11}, 2), stone, 0.8);
}

void cave(Canvas& canvas, Color) {
    Random random(3);
    const Color rock = rgb(0x75867f);
    inked(canvas.path("M6 149Q14 112 34 98Q38 64 62 58Q72 22 100 20Q124 24 132 54Q160 56 168 96Q190 116 194 149Z"),
          rock);
    // Is given no shape, so it relies on the rock's outline still being the current path and has
    // to come before the next one.
    mottle(canvas, ink, 0.5);
    canvas.path(
        "M62 58Q70 74 60 96M132 54Q126 70 138 92M100 22Q90 44 98 62M34 98Q44 112 38 134M168 96Q156 112 164 136");
    canvas.stroke(ink.alpha(0.45), 1.3);
    canvas.path("M70 149Q68 94 100 90Q132 94 130 149Z")
        .fill(Paint::vertical({0, 90, 1, 60}, {black, ink, wood.darker(0.3)}));
    inked(canvas.path("R70 102 6 47 R124 102 6 47 R64 97 72 7"), wood.lighter(0.15), 0.8);
    pine(canvas, {146, 66}, 46, 0.3, ink, rgb(0x2c5c45), random);
    lanterns(canvas, 114, 38);
}

void stage(Canvas& canvas, Color tiles) {
    for (const double x : {24.0, 146.0}) paintEmblem(canvas, "flag", {x - 8, 52, 66, 66});
    pillars(canvas, centred(66, 64, 50), 1);
    inked(canvas.circle({middle, 94}, 17), red, 1);
    inked(canvas.circle({middle, 94}, 12), paper, 0.8);
    crest(canvas, centred(42, 104, 28), 0.5, tiles);
    inked(canvas.path("M26 114 174 114 188 130 12 130Z"), red.lighter(0.05), 1);
    terrace(canvas, centred(130, 176, 17));
}

void board(Canvas& canvas, Color tiles) {
    pillars(canvas, centred(64, 104, 84), 1);
    inked(canvas.rect(centred(72, 100, 56)), wood.darker(0.15), 1);
    for (const double x : {56.0, 87.0, 118.0}) {
        inked(canvas.rect({x, 80, 26, 40}), paper, 0.7);
        canvas.circle({x + 13, 92}, 5.5).fill(ink.alpha(0.8));
        canvas.rect({x + 5, 98, 16, 6}, 3).fill(ink.alpha(0.8));
        canvas.line({x + 5, 112}, {x + 21, 112}).stroke(red, 3);
    }
    crest(canvas, centred(36, 152, 34), 0.62, tiles);
    lanterns(canvas, 84, 66);
}

void bath(Canvas& canvas, Color tiles) {
    storey(canvas, centred(66, 108, 44), 3);
    crest(canvas, centred(30, 152, 41), 0.56, tiles);
    const Box pool = centred(108, 176, 42);
    const Color water = rgb(0x7cc4c8);
    canvas.ellipse(pool).stroke(stone.darker(0.4), 8).stroke(stone.lighter(0.2), 5);
    canvas.fill(Paint::vertical(pool, {water.darker(0.2), water.lighter(0.35)}));
    canvas.path(
        "M48 130Q38 118 48 108Q58 98 50 88M100 132Q90 120 100 110Q108 102 102 94M152 130Q142 118 152 108Q162 98 154 "
        "88");
    canvas.stroke(white.alpha(0.3), 8).stroke(white.alpha(0.7), 2.5);
    lanterns(canvas, 80, 64);
}

void yard(Canvas& canvas, Color tiles) {
    storey(canvas, centred(68, 140, 42), 5);
    crest(canvas, centred(30, 184, 43), 0.64, tiles);
    for (const double x : {30.0, 72.0, 128.0, 170.0}) paintEmblem(canvas, "dummy", Box::around({x, 122}, 56, 56));
}

void booth(Canvas& canvas, Color tiles) {
    terrace(canvas, centred(140, 132, 9));
    pillars(canvas, centred(62, 100, 78), 1);
    const Point hub{middle, 104};
    // An even count, as otherwise two sectors of the same colour would meet where the circle
    // closes.
    constexpr int sectors = 8;
    for (int i = 0; i < sectors; ++i) {
        canvas.sector(hub, 32, fullTurn * i / sectors, fullTurn * (i + 1) / sectors).fill(i % 2 ? red : cream);
    }
    goldEdge(canvas.circle(hub, 32), 3);
    inked(canvas.circle(hub, 6), gold, 0.8);
    crest(canvas, centred(28, 152, 39), 0.4, tiles);
    lanterns(canvas, 80, 64);
}

void town(Canvas& canvas, Color tiles) {
    // Paints a whole building, scaled into part of the plan. The scope undoes the fit, or the next
    // building would land inside this one's coordinates.
    const auto place = [&](void (*draw)(Canvas&, Color), Box box) {
        const Canvas::Scope scope(canvas);
        draw(canvas.fit(box, plotWidth, plotHeight), tiles);
    };
    // From back to front. Some boxes stick out past the plan's sides, which works because the
    // buildings leave margins in their own: the pagoda's widest roof ends at 155 of 200, or about
    // 187 here.
    place(pagoda, {78, 4, 140, 112});
    place(hall, {10, 20, 125, 100});
    place(house, {-4, 80, 80, 64});
    place(house, {124, 80, 80, 64});
    place(gate, {42, 64, 116, 93});
}

// Ties a `kind` word to its drawing function. A new building needs a function with this signature,
// in plan units, and an entry in the table.
struct Kind {
    std::string_view name;
    void (*draw)(Canvas&, Color tiles);
};

constexpr Kind kinds[] = {{"hall", hall},         {"house", house}, {"shop", shop},   {"pagoda", pagoda},
                          {"pavilion", pavilion}, {"gate", gate},   {"arch", arch},   {"cave", cave},
                          {"stage", stage},       {"town", town},   {"board", board}, {"bath", bath},
                          {"yard", yard},         {"booth", booth}};

void building(Canvas& canvas, const Element& e) {
    // Height of the plaque: a fifth of the box, held within 24 to 34, or 0 without a caption.
    // Inside this function the name hides the function board().
    const double board = e.caption.empty() ? 0 : std::clamp(e.box.h * 0.2, 24.0, 34.0);
    {
        const Canvas::Scope scope(canvas);
        // Takes the smaller of the height left above the plaque and the one that suits the width.
        // A captioned box of 200 by 160 has a plaque of 32, which lifts the building by 17.6 and
        // leaves it 142.4; the plaque's other 14.4 overlap it.
        const double height = std::min(e.box.h - board * 0.55, e.box.w * plotHeight / plotWidth);
        canvas.fit({e.box.x, e.box.bottom() - board * 0.55 - height, e.box.w, height}, plotWidth, plotHeight);
        if (e.pressed()) softGlow(canvas, {0, 0, plotWidth, plotHeight}, rgb(0xffe08a));
        softGlow(canvas, {0, 136, plotWidth, 24}, ink.alpha(0.55));
        named(kinds, e.word("kind", "hall"), "kind of building").draw(canvas, e.color(rgb(0x3f626c)));
    }
    if (e.caption.empty()) return;
    // Room for the characters plus a margin, limited to the box: three characters on a plaque 30
    // high ask for 85.2. The string's own size would count bytes instead.
    const double width = std::min(e.box.w, board * (0.68 * characters(e.caption).size() + 0.8));
    plaque(canvas, {e.box.centre().x - width / 2, e.box.bottom() - board, width, board}, e.caption, red.darker(0.45));
}

}  // namespace

Styles buildingStyles() {
    return {{"building", building, "kind"}};
}

}  // namespace paint
