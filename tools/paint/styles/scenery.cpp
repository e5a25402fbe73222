/*
 * Paints whole backdrops (landscape, ground, chart and room) and single pieces (peak, tree, pond
 * and trail). A backdrop takes its colours from a named Palette, clips to its box, paints from far
 * to near so that nearer things cover farther ones, and ends in finish, which adds grain, shading
 * and dimming. Most of the depth comes from inkAt, which fades mountains towards mist. Painters
 * that need chance pass one seeded Random through their helpers by reference, so the same seed
 * repeats a picture, while an added or reordered draw alters what comes after it.
 */
#include "tools/paint/lookup.h"
#include "tools/paint/style.h"
#include "tools/paint/styles/emblems.h"
#include "tools/paint/styles/ornament.h"
#include "tools/paint/styles/terrain.h"

// Backdrops, and the pieces of nature that a row can place on them.
namespace paint {
namespace {

using namespace pigment;

// One row of colours for a mood, found by its name. The table fills the fields by position, so a
// new field must go into every row at the same place.
struct Palette {
    std::string_view name;
    Color sky, mist, ridge, slope, land, water, orb, blossom;
};

// clang-format off
constexpr Palette palettes[] = {
    {"mist",   rgb(0xbccbc8), rgb(0xeeeadb), rgb(0x1d333b), rgb(0x52797a), rgb(0xc3c7a3), rgb(0x9dbab8), rgb(0xd2604a), rgb(0xe39aa2)},
    {"jade",   rgb(0xb4d2cb), rgb(0xeff0d9), rgb(0x17465a), rgb(0x48977f), rgb(0xb7cb98), rgb(0x8fc0bb), rgb(0xfff8dc), rgb(0xefa9b4)},
    {"dawn",   rgb(0xd8b4a4), rgb(0xf8e9ce), rgb(0x35364e), rgb(0x7f7c92), rgb(0xd6c7a0), rgb(0xbdb7bd), rgb(0xdc553c), rgb(0xe88e98)},
    {"autumn", rgb(0xd9c79e), rgb(0xf3e6c6), rgb(0x40302a), rgb(0xa0794c), rgb(0xd6be86), rgb(0xa9b8a8), rgb(0xd0583a), rgb(0xd4622f)},
    {"desert", rgb(0xdcbb8a), rgb(0xf5e2b8), rgb(0x6b3d26), rgb(0xc08a52), rgb(0xe2c58c), rgb(0xa6bfae), rgb(0xfff4d6), rgb(0xd9a23a)},
    {"snow",   rgb(0x9eb1c4), rgb(0xeff3f5), rgb(0x34475e), rgb(0xa5b8ca), rgb(0xdde5ea), rgb(0xa3bccd), rgb(0xffffff), rgb(0xcf4a4a)},
    {"dusk",   rgb(0x2f2c4a), rgb(0xb5837a), rgb(0x171526), rgb(0x473c5a), rgb(0x6b5a60), rgb(0x53486a), rgb(0xffd9a0), rgb(0xd98a9a)},
    {"night",  rgb(0x0e1c2b), rgb(0x42616f), rgb(0x07111a), rgb(0x1b3542), rgb(0x2b4448), rgb(0x1c3646), rgb(0xf6efd0), rgb(0xb98aa5)},
    {"ember",  rgb(0x221215), rgb(0x8a4532), rgb(0x140b0d), rgb(0x42211f), rgb(0x4d2e24), rgb(0x45201d), rgb(0xf5b46a), rgb(0xe0702f)},
};
// clang-format on

const Palette& paletteOf(const Element& e) {
    // Backdrops and single pieces both look their colours up here, so a peak or pond matches a
    // backdrop given the same palette name.
    return named(palettes, e.word("palette", "mist"), "palette");
}

// `nearness` runs from 0, lost in the haze, to 1.
MountainInk inkAt(const Palette& palette, double nearness) {
    // The slope leaves the haze a little sooner than the ridge: at a nearness of 0.2 it has 0.24
    // of its own colour and the ridge 0.2, and from about 0.83 it is undiluted.
    return {palette.mist.mixed(palette.ridge, nearness),
            palette.mist.mixed(palette.slope, std::min(1.0, nearness * 1.2)), palette.mist};
}

Color needleColor(const Palette& palette) {
    return palette.ridge.mixed(rgb(0x2c5c45), 0.4);
}

void sky(Canvas& canvas, Box box, const Palette& palette, Point orb, Random& random) {
    // Three of the five stops are mist, so the colour change is confined to the upper part and
    // mountains rise out of an even haze.
    canvas.rect(box).fill(Paint::vertical(
        box, {palette.sky, palette.sky.mixed(palette.mist, 0.8), palette.mist, palette.mist, palette.mist}));
    const double radius = box.shortSide() * 0.058;
    // The glow is 7 radii across, so it reaches 3.5 times as far out as the disc itself.
    softGlow(canvas, Box::around(orb, radius * 7, radius * 7), palette.orb.alpha(0.25));
    canvas.circle(orb, radius).fill(palette.orb.alpha(0.88));
    mistBank(canvas, box.part(0, 0.06, 1, 0.32), palette.mist.alpha(0.75), random);
}

void birds(Canvas& canvas, Box box, Color color, Random& random) {
    for (int i = 0; i < 5; ++i) {
        const Canvas::Scope scope(canvas);
        const double size = random.between(0.6, 1.1);
        // Each bird is a fifth of the box further along and 0.12 lower than the last, with chance
        // added, so the flock trails down to one side.
        canvas.translate(box.at(i / 5.0, i * 0.12 + random.between(0, 0.5))).scale(size, size);
        canvas.rotate({}, random.between(-0.4, 0.2))
            .path("M-10 -3Q-4 -6 0 0Q4 -7 11 -5Q4 -4 0 2Q-4 -3 -10 -3Z")
            .fill(color);
    }
}

void boat(Canvas& canvas, Box box, Color color) {
    const Canvas::Scope scope(canvas);
    // The paths are drawn in a space 100 wide and 50 high, and landscape passes a box of the same
    // two to one shape.
    canvas.fit(box, 100, 50);
    canvas.path("M0 30Q46 44 100 27Q86 44 50 44Q14 44 0 30Z M34 38Q34 22 50 22Q66 22 66 38Z").fill(color);
    canvas.path("M76 35 78 18 83 18 85 33Z M72 18 80 11 89 18Z").fill(color);
    canvas.path("M74 12 98 50").stroke(color, 1);
    canvas.path("M14 48 84 48M30 52 70 52").stroke(color.alpha(0.25), 1.5);
}

// A row of peaks across the box. `envelope` gives their height, in boxes, at each place from 0 to 1.
template <class Envelope>
void range(Canvas& canvas, Box box, const MountainInk& ink, double wooded, Random& random, Envelope envelope) {
    // The row starts at or before the left edge and runs on past the right one, so that the slopes
    // of peaks beyond the box fill its corners. Callers clip what sticks out.
    for (double x = box.x - random.between(0, box.h * 0.3); x < box.right() + box.h * 0.3;) {
        // The place is clamped because x can lie outside the box, while an envelope expects 0 to
        // 1.
        const double height = box.h * envelope(std::clamp((x - box.x) / box.w, 0.0, 1.0)) * random.between(0.7, 1.05);
        // Low peaks are kept broad. In a box 100 high, a peak of 30 would be at most 57 wide, so
        // it is raised to 90 and the next one follows 27 to 43 further on.
        const double width = std::max(height * random.between(1.3, 1.9), box.h * 0.9);
        // Peaks under 0.12 of the box are left out but still move x on, which is how an envelope
        // opens a gap in the row.
        if (height > box.h * 0.12)
            mountain(canvas, {x - width / 2, box.bottom() - height, width, height}, ink, random, wooded);
        // The step is less than half a width, so neighbours overlap. The minimum of 8 keeps the
        // loop moving when the box is very flat.
        x += std::max(width * random.between(0.3, 0.48), 8.0);
    }
}

void finish(Canvas& canvas, const Element& e) {
    // The grain goes over the finished scene, so this has to be a backdrop's last step.
    mottle(canvas.rect(e.box), wood, 0.07);
    const Color shade = paletteOf(e).ridge;
    canvas.rect(e.box).fill(Paint::radial(e.box.inset(-e.box.w * 0.25, -e.box.h * 0.25),
                                          {shade.alpha(0), shade.alpha(0), shade.alpha(0.03), shade.alpha(0.26)}));
    // The rectangle is still current, so this covers the whole box. Without a dim option the alpha
    // is 0 and the picture stays as it is.
    canvas.fill(lacquer.darker(0.4).alpha(e.number("dim", 0)));
}

void foreground(Canvas& canvas, Box box, const Palette& palette, Random& random) {
    const double unit = box.shortSide();
    // The third colour is a rock tone where inkAt gives mist, so these near rocks are not paled by
    // haze.
    const MountainInk rock{palette.ridge.darker(0.2), palette.ridge.mixed(palette.slope, 0.55),
                           palette.ridge.mixed(palette.slope, 0.3)};
    // The pine goes in first, and the rocks then cover its foot.
    pine(canvas, {box.x + unit * 0.08, box.bottom() - unit * 0.13}, unit * 0.42, 0.32, palette.ridge.darker(0.3),
         needleColor(palette), random);
    mountain(canvas, {box.x - unit * 0.5, box.bottom() - unit * 0.25, unit * 1.05, unit * 0.42}, rock, random);
    mountain(canvas, {box.x - unit * 0.05, box.bottom() - unit * 0.1, unit * 0.7, unit * 0.2}, rock, random);
}

void landscape(Canvas& canvas, const Element& e) {
    const Palette& palette = paletteOf(e);
    const Box box = e.box;
    Random random(e.seed);
    canvas.rect(box).clip();
    // Half of the seeds are drawn mirrored, the later steps included, so the valley and the
    // framing pine are not always on the same side.
    if (random.chance(0.5)) canvas.mirror(box.centre().x);
    const double valley = random.between(0.45, 0.6);
    const auto sides = [&](double floor) {
        // The envelope stays at the floor within 0.08 of the valley and climbs to 1 at a distance
        // of 0.45. The calls below lower the floor from 0.7 through 0.3 to 0, so the gap opens
        // wider in each nearer range.
        return [=](double x) { return floor + (1 - floor) * smoothStep(0.08, 0.45, std::abs(x - valley)); };
    };
    sky(canvas, box, palette, box.at(valley + random.between(0.08, 0.18), random.between(0.15, 0.22)), random);
    range(canvas, box.part(0, 0.2, 1, 0.48), inkAt(palette, 0.2), 0, random, sides(0.7));
    range(canvas, box.part(0, 0.14, 1, 0.62), inkAt(palette, 0.45), box.h * 0.014, random, sides(0.3));
    mistBank(canvas, box.part(0, 0.42, 1, 0.3), palette.mist.alpha(0.85), random);
    const Box lake = box.part(0, 0.7, 1, 0.3);
    // The water starts transparent at the top, so the far shore melts into the mist behind it.
    canvas.rect(lake).fill(Paint::vertical(lake, {palette.water.alpha(0), palette.water.alpha(0.6), palette.water}));
    // The nearest range comes after the lake because its foot, at 0.85 of the height, stands in
    // the water that begins at 0.7.
    range(canvas, box.part(0, 0.38, 1, 0.47), inkAt(palette, 0.8), box.h * 0.026, random, sides(0));
    mistBank(canvas, box.part(0, 0.66, 1, 0.22), palette.mist.alpha(0.7), random);
    ripples(canvas, box.part(0, 0.82, 1, 0.18), palette.ridge.alpha(0.25), 26, random);
    // The boat lies 0.08 beside the valley's middle, where sides(0) is still 0 and range leaves
    // peaks out.
    boat(canvas, Box::around(box.at(valley + 0.08, 0.83), box.h * 0.12, box.h * 0.06), palette.ridge.alpha(0.85));
    birds(canvas, Box::around(box.at(valley - 0.05, 0.24), box.h * 0.2, box.h * 0.08), palette.ridge.alpha(0.7),
          random);
    foreground(canvas, box, palette, random);
    finish(canvas, e);
}

void meadow(Canvas& canvas, Box box, const Palette& palette, Random& random) {
    // The offset moves the window into the noise, so each seed gets different ground from the same
    // function.
    const double shift = random.between(0, 256);
    const Color grass = palette.land.mixed(palette.slope, 0.45);
    canvas.wash(box, [&](double x, double y) {
        const double patch = noise(x * 0.14 + shift, y * 0.5);
        // A terrace edge: it springs from 0 to 1 between 0.5 and 0.515 and sinks slowly back to 0
        // at 0.66, so one side looks sharp and the other soft.
        const double terrace = smoothStep(0.5, 0.515, patch) * (1 - smoothStep(0.515, 0.66, patch));
        const Color color = palette.land.mixed(palette.mist, 1 - smoothStep(0.1, 0.55, patch))
                                .mixed(grass, 0.5 * terrace + smoothStep(0.55, 1, patch));
        // The top fifth fades in, which blends the land into whatever was painted beneath it.
        return color.alpha(smoothStep(box.y, box.y + box.h * 0.2, y));
    });
}

void river(Canvas& canvas, Box box, const Palette& palette, Random& random) {
    const double shift = random.between(0, 256);
    canvas.wash(box, [&](double x, double y) {
        // The middle swings between 0.26 and 0.74 of the box's height. Dividing x by the height
        // makes the bends grow with the river.
        const double middle = 0.5 + 0.24 * std::sin(x / box.h * 0.9 + shift);
        // The distance from the middle in box heights, roughened by noise so that the shore is not
        // a clean curve.
        const double bank = std::abs((y - box.y) / box.h - middle) + 0.16 * (noise(x * 0.3, y + shift) - 0.5);
        const Color water =
            palette.water.lighter(0.25 * noise(x * 0.4, y * 5)).mixed(palette.ridge, 0.3 * smoothStep(0.12, 0.2, bank));
        // Water ends at a distance of 0.19, making the river about 0.36 of the box wide; beyond
        // that the alpha is 0 and the land shows.
        return water.alpha(0.9 * (1 - smoothStep(0.175, 0.19, bank)));
    });
}

void grove(Canvas& canvas, Point place, double height, const Palette& palette, Random& random) {
    // Decided once for the whole group. Even in a flowering grove the first tree stays green.
    const bool flowering = random.chance(0.35);
    for (int i = 0; i < 3; ++i) {
        // Each later tree stands 0.08 of the height lower, so it is nearer and may overlap the one
        // before.
        const Point foot{place.x + height * random.between(-0.7, 0.7), place.y + i * height * 0.08};
        const Color leaves = flowering && i > 0 ? palette.blossom : palette.slope.mixed(palette.land, 0.2);
        leafyTree(canvas, foot, height * random.between(0.7, 1.1), palette.ridge.alpha(0.85), leaves, random);
    }
}

// Open country below a skyline, for buildings to stand on.
void ground(Canvas& canvas, const Element& e) {
    const Palette& palette = paletteOf(e);
    const Box box = e.box;
    // The limits keep a strip of sky and a strip of land whatever the option says.
    const double horizon = std::clamp(e.number("horizon", 0.3), 0.1, 0.9);
    Random random(e.seed);
    const auto rolling = [&] {
        // The shift is drawn when rolling is called, so each range gets a wave of its own. A wave
        // is about 690 units long, so a wider box shows more hills, not broader ones.
        return [shift = random.between(0, fullTurn), box](double x) {
            return 0.72 + 0.33 * std::sin(x * box.w / 110 + shift);
        };
    };
    canvas.rect(box).clip();
    // The sky's box is twice the height of the horizon, so its lower, misty part begins about
    // where the land does.
    sky(canvas, box.part(0, 0, 1, horizon * 2), palette, box.at(random.between(0.2, 0.8), horizon * 0.3), random);
    // An underlay for the meadow, whose top is transparent. It reaches past the foot of the box,
    // where the clip ends it.
    canvas.rect(box.part(0, horizon, 1, 1)).fill(palette.mist);
    range(canvas, box.part(0, horizon * 0.15, 1, horizon), inkAt(palette, 0.28), 0, random, rolling());
    range(canvas, box.part(0, horizon * 0.42, 1, horizon * 0.85), inkAt(palette, 0.62), box.h * 0.016, random,
          rolling());
    const Box land = box.part(0, horizon, 1, 1 - horizon);
    meadow(canvas, land, palette, random);
    // The river draws from the generator only when it is wanted, so switching it on also
    // rearranges the groves that follow.
    if (e.has("river")) river(canvas, land.part(0, 0.5, 1, 0.42), palette, random);
    const int groves = static_cast<int>(box.w / 70);
    for (int i = 0; i < groves; ++i) {
        // Places lie between 0.13 and 0.43 of the way down the land, and lower groves are taller:
        // 0.037 of the box's height at the top of that range, 0.064 at its foot.
        const double down = 0.13 + 0.3 * i / groves * random.between(0.3, 1);
        grove(canvas, land.at(random.between(0, 1), down), box.h * (0.025 + down * 0.09), palette, random);
    }
    // This mist veils the distant groves only; the large ones in the lower corners come after it
    // and stay clear.
    mistBank(canvas, land.part(0, 0, 1, 0.4), palette.mist.alpha(0.55), random);
    for (const double across : {0.02, 0.97, 0.12, 0.88}) {
        grove(canvas, box.at(across, random.between(0.95, 1.03)), box.h * 0.12, palette, random);
    }
    finish(canvas, e);
}

// A whole province from above.
void chart(Canvas& canvas, const Element& e) {
    const Palette& palette = paletteOf(e);
    const Box box = e.box;
    Random random(e.seed);
    canvas.rect(box).clip().fill(palette.mist);
    // The meadow starts 0.2 above the box, so most of its fading edge falls outside the picture.
    meadow(canvas, box.part(0, -0.2, 1, 1.2), palette, random);
    river(canvas, box.part(0, 0.44, 1, 0.2), palette, random);
    const int peaks = static_cast<int>(box.w * box.h / 11000);
    for (int i = 0; i < peaks; ++i) {
        // Peaks go down the map in order, so lower ones overlap those behind. The last stand just
        // below the box, and their tops fill its lower edge.
        const double down = 0.1 + 1.0 * i / peaks;
        const Point foot = box.at(random.between(0, 1), down);
        // Feet in this band are skipped, since a mountain rises from its foot and would cover the
        // river between 0.44 and 0.64.
        if (down > 0.47 && down < 0.72) continue;
        const double height = random.between(60, 125);
        MountainInk ink = inkAt(palette, random.between(0.45, 0.8));
        // Half land colour in the mist lets the mountain's foot settle into the meadow.
        ink.mist = palette.mist.mixed(palette.land, 0.5);
        mountain(canvas, {foot.x - height, foot.y - height, 2 * height, height}, ink, random, 7);
        if (random.chance(0.4)) grove(canvas, {foot.x + height * 0.6, foot.y}, 20, palette, random);
    }
    for (const double down : {0.0, 0.3, 0.75})
        mistBank(canvas, box.part(0, down, 1, 0.25), palette.mist.alpha(0.6), random);
    finish(canvas, e);
}

void lattice(Canvas& canvas, Box box, Color timber) {
    canvas.rect(box).fill(Paint::vertical(box, {rgb(0xb98f55), rgb(0x6f4c2c)}));
    const double pitch = box.w / 6;
    // The same pitch serves both directions, which makes the openings square. Stopping 1 short of
    // the right edge keeps rounding from adding a seventh bar on the frame.
    for (double x = box.x + pitch; x < box.right() - 1; x += pitch)
        canvas.line({x, box.y}, {x, box.bottom()}).stroke(timber, 2.5);
    for (double y = box.y + pitch; y < box.bottom(); y += pitch)
        canvas.line({box.x, y}, {box.right(), y}).stroke(timber, 2.5);
    canvas.rect(box).stroke(timber.darker(0.3), 7);
}

// A hall with a round window on the mountains.
void room(Canvas& canvas, const Element& e) {
    const Box box = e.box;
    const Color timber = e.color(rgb(0x3d281e));
    canvas.rect(box).clip().fill(Paint::vertical(box, {timber.darker(0.5), timber, timber.darker(0.3)}));
    const Box window = box.part(0, 0.13, 1, 0.53).square();
    {
        // The scope lifts the round clip, and the clip set by landscape, before the rest of the
        // hall is painted.
        const Canvas::Scope scope(canvas);
        canvas.ellipse(window).clip();
        // The view is 1.4 times as wide as the window, so the round opening shows its middle. No
        // dim is passed on, because finish dims the whole hall below and the view would otherwise
        // be dimmed twice.
        landscape(canvas, {.options = {{"palette", std::string(paletteOf(e).name)}},
                           .box = window.inset(-window.w * 0.2, 0),
                           .seed = e.seed});
    }
    canvas.ellipse(window).stroke(timber.darker(0.5), 14).stroke(gold.alpha(0.6), 1.5);
    const Box floor = box.part(0, 0.72, 1, 0.28);
    canvas.rect(floor)
        .fill(Paint::vertical(floor, {timber.darker(0.45), timber.lighter(0.1)}))
        .stroke(timber.darker(0.6), 4);
    for (double across = -0.5; across <= 1.5; across += 0.1) {
        // Boards close up towards the back: one that meets the front edge at 0.9 meets the wall at
        // 0.72. The loop starts and ends outside the box so that the narrower back edge is covered
        // too.
        canvas.line(floor.at(0.5 + (across - 0.5) * 0.55, 0), floor.at(across, 1)).stroke(black.alpha(0.25), 1.2);
    }
    softGlow(canvas, floor.part(0.2, 0.1, 0.6, 0.8), paletteOf(e).mist.alpha(0.16));
    // The furniture is described for the left side only, and the second round repeats it mirrored
    // about the middle.
    for (const bool mirrored : {false, true}) {
        const Canvas::Scope scope(canvas);
        if (mirrored) canvas.mirror(box.centre().x);
        lattice(canvas, box.part(0.11, 0.17, 0.15, 0.46), timber);
        const Box pillar = box.part(0.025, 0, 0.045, 0.82);
        canvas.rect(pillar).fill(Paint::horizontal(pillar, {red.darker(0.65), red.darker(0.15), red.darker(0.7)}));
        inked(canvas.rect(pillar.part(-0.2, 0.97, 1.4, 0.05), 5), stone.darker(0.4));
        const Box lantern = Box::around(box.at(0.29, 0.14), box.h * 0.14, box.h * 0.14);
        softGlow(canvas, lantern.inset(-lantern.w * 0.7), rgb(0xffa04d).alpha(0.35));
        paintEmblem(canvas, "lantern", lantern);
    }
    // The beam comes after the pillars to cover their tops. It juts 0.01 beyond the box, so its
    // gold line shows only along the lower edge.
    gloss(canvas.rect(box.part(-0.01, -0.01, 1.02, 0.085)), timber.darker(0.2));
    canvas.stroke(gold.alpha(0.5), 1.5);
    finish(canvas, e);
}

void peak(Canvas& canvas, const Element& e) {
    Random random(e.seed);
    mountain(canvas, e.box.part(0, 0.06, 1, 0.94), inkAt(paletteOf(e), 0.85), random, e.box.h * 0.07);
}

void tree(Canvas& canvas, const Element& e) {
    Random random(e.seed);
    const Palette& palette = paletteOf(e);
    // Both kinds of tree are sized by the short side and stand at 0.98 of the height, so a wide
    // box does not stretch them.
    const double height = e.box.shortSide();
    if (e.has("pine"))
        return pine(canvas, e.box.at(0.45, 0.98), height * 0.85, 0.1, ink, e.color(needleColor(palette)), random);
    leafyTree(canvas, e.box.at(0.5, 0.98), height * 0.9, ink, e.color(palette.blossom), random);
}

void pond(Canvas& canvas, const Element& e) {
    Random random(e.seed);
    const Color water = e.color(paletteOf(e).water);
    // Filling the water hides the inner half of the rim. The outer half of the 7 wide line is 3.5,
    // which fits within the inset of 4.
    canvas.ellipse(e.box.inset(4)).stroke(stone.darker(0.35), 7).stroke(stone, 4);
    canvas.fill(Paint::vertical(e.box, {water.darker(0.3), water, water.lighter(0.2)})).clip();
    ripples(canvas, e.box, white.alpha(0.5), 16, random);
}

// A dotted way through the points X,Y/X,Y/..., which count from the box's bottom left corner.
void trail(Canvas& canvas, const Element& e) {
    // The loop only adds lines, so an older path has to be cleared first. On an empty path cairo
    // takes the first lineTo as the starting point.
    cairo_new_path(canvas.context());
    for (const std::string& stop : split(e.caption, "/")) {
        const std::vector<std::string> pair = split(stop, ",");
        const auto x = parseNumber<double>(pair.front());
        const auto y = parseNumber<double>(pair.back());
        if (pair.size() != 2 || !x || !y) throw std::runtime_error("a trail's caption is X,Y/X,Y/...");
        canvas.lineTo({e.box.x + *x, e.box.bottom() - *y});
    }
    // The pale halo goes on before the dashes are set, so it runs unbroken beneath them.
    canvas.halo(paper.alpha(0.6), 9);
    constexpr double dashes[] = {5, 10};
    // Dashes of 5 alternate with gaps of 10.
    cairo_set_dash(canvas.context(), dashes, std::size(dashes), 0);
    canvas.stroke(e.color(red.darker(0.2).alpha(0.75)), 3);
}

}  // namespace

Styles sceneryStyles() {
    return {{"landscape", landscape, "palette dim"},
            {"ground", ground, "palette dim horizon river"},
            {"chart", chart, "palette dim"},
            {"room", room, "palette dim"},
            {"peak", peak, "palette"},
            {"tree", tree, "palette pine"},
            {"pond", pond, "palette"},
            {"trail", trail}};
}

}  // namespace paint
