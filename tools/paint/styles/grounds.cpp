/*
 * Draws what fills the space between buildings: roads, rock shelves, paved courts, lakes, bamboo
 * and clouds. The table at the end ties style names to painters, and each painter turns one
 * Element, with its box, caption, options and seed, into strokes and fills on the Canvas. Roads
 * and the uneven ovals under ledges, courts and lakes all run through sweep, which rounds off a
 * list of points. Where chance plays a part it comes from a Random made from the element's seed,
 * so an added or moved draw changes whatever is drawn after it.
 */
#include "tools/paint/lookup.h"
#include "tools/paint/style.h"
#include "tools/paint/styles/ornament.h"
#include "tools/paint/styles/terrain.h"

// What lies between the buildings of a map.
namespace paint {
namespace {

using namespace pigment;

constexpr Color sand = rgb(0xe6d9b4);
constexpr Color turf = rgb(0x9db878);
constexpr Color cliff = rgb(0x6f8a84);

// A smooth line from the first point to the last, which the others pull towards them.
Canvas& sweep(Canvas& canvas, const std::vector<Point>& points) {
    canvas.start(points.front());
    // Inner points are control points, and each curve ends halfway to the next one, so
    // neighbouring curves meet on a shared tangent. For A, B, C, D the loop draws one curve from A
    // to the middle of B and C, pulled by B, and the last line goes on to D, pulled by C.
    for (size_t i = 1; i + 2 < points.size(); ++i) {
        canvas.curveTo(points[i], {(points[i].x + points[i + 1].x) / 2, (points[i].y + points[i + 1].y) / 2});
    }
    // With two points the loop does nothing and the control point is the start itself, which gives
    // a straight line. Callers must pass at least two points: road checks this, and patch builds
    // sixteen.
    return canvas.curveTo(points[points.size() - 2], points.back());
}

// A closed, uneven oval.
Canvas& patch(Canvas& canvas, Box box, Random random) {
    // The generator arrives by value, so the fourteen draws below leave the caller's own sequence
    // where it was.
    constexpr int corners = 14;
    std::vector<Point> points;
    for (int i = 0; i < corners; ++i) {
        // Corners are laid out round the middle of a unit square and then mapped by box.at, which
        // stretches the circle into an oval of the box's proportions. A radius of 0.53 puts a
        // control point 3% of the box beyond its edge.
        const Point at = polar({0.5, 0.5}, random.between(0.43, 0.53), fullTurn * i / corners);
        points.push_back(box.at(at.x, at.y));
    }
    // The outline begins and ends halfway between the last corner and the first. sweep puts its
    // other joins at such midpoints too, so the seam is as smooth as the rest.
    const Point join{(points.front().x + points.back().x) / 2, (points.front().y + points.back().y) / 2};
    points.insert(points.begin(), join);
    points.push_back(join);
    return sweep(canvas, points).close();
}

// The caption is ways of X,Y/X,Y/... with ';' between them. All are edged before any is filled, so that they join.
void road(Canvas& canvas, const Element& e) {
    std::vector<std::vector<Point>> ways;
    for (const std::string& way : split(e.caption, ";")) {
        std::vector<Point>& points = ways.emplace_back();
        for (const std::string& stop : split(way, "/")) {
            const std::vector<std::string> pair = split(stop, ",");
            const auto x = parseNumber<double>(pair.front());
            const auto y = parseNumber<double>(pair.back());
            // The size has to be tested as well as the numbers: with one part front and back are
            // the same string, and with three the middle is passed over, so "40,60,80" would
            // otherwise count as 40,80.
            if (pair.size() != 2 || !x || !y) throw std::runtime_error("a road's caption is X,Y/X,Y/...;X,Y/...");
            // Y counts upwards from the foot of the box while canvas y grows downwards: in a box
            // from y 100 to 300, a Y of 40 lands on 260.
            points.push_back({e.box.x + *x, e.box.bottom() - *y});
        }
        if (points.size() < 2) throw std::runtime_error("a road needs two points");
    }
    const double width = e.number("width", 20);
    const Color color = e.color(sand);
    // The passes go from wide and faint to narrow and light. At the default width of 20 they are
    // 30, 22.5, 20 and 11 wide, so 1.25 of the dark edge stays visible on either side of the road.
    for (const auto& way : ways) sweep(canvas, way).stroke(color.mixed(ink, 0.5).alpha(0.1), width + 10);
    for (const auto& way : ways) sweep(canvas, way).stroke(color.mixed(ink, 0.25), width + 2.5);
    for (const auto& way : ways) sweep(canvas, way).stroke(color, width);
    for (const auto& way : ways) sweep(canvas, way).stroke(color.lighter(0.22), width * 0.55);
}

// A grassy shelf of rock whose foot is lost in the mist. Its top is the upper third of the box.
void ledge(Canvas& canvas, const Element& e) {
    Random random(e.seed);
    const Box top = e.box.part(0.11, 0, 0.78, 0.36);
    const Box face = e.box.part(0, 0.17, 1, 0.83);
    // Boulders lean against it, the outer ones first.
    for (const double across : {0.13, 0.87, 0.27, 0.73, 0.42, 0.58}) {
        // Rocks nearer the middle start lower, following the front curve of the turf: across 0.13
        // gives 0.012 of the face's height, across 0.42 gives 0.128.
        const double drop = 0.16 - std::abs(across - 0.5) * 0.4;
        const double spread = random.between(0.1, 0.13);
        const Box rock = face.part(across - spread, drop, 2 * spread, random.between(0.7, 0.84));
        const auto outline = [&]() -> Canvas& {
            // The outline runs from the bottom left up and over to the bottom right and stays
            // open, so the stroke draws no line along the foot. The fill closes it by itself.
            canvas.start(rock.at(0, 1)).lineTo(rock.at(0.05, 0.5)).lineTo(rock.at(0.2, 0.34)).lineTo(rock.at(0.1, 0));
            return canvas.lineTo(rock.at(0.9, 0))
                .lineTo(rock.at(0.84, 0.26))
                .lineTo(rock.at(0.97, 0.46))
                .lineTo(rock.at(1, 1));
        };
        const Color color = cliff.lighter(random.between(0, 0.22));
        outline().fill(Paint::vertical(rock, {color.darker(0.25), color, color.lighter(0.2), color.alpha(0)}));
        // This must come before the cracks, which start shapes of their own. Both the fill and
        // this line fade to nothing at the bottom, which is what loses the foot in mist.
        canvas.stroke(Paint::vertical(rock, {ink.alpha(0.6), ink.alpha(0.4), ink.alpha(0)}), 1.2);
        for (int crack = 0; crack < 3; ++crack) {
            const double at = random.between(0.25, 0.75);
            canvas.start(rock.at(at, 0)).curveTo(rock.at(at - 0.1, 0.3), rock.at(at + 0.05, random.between(0.4, 0.7)));
            canvas.stroke(ink.alpha(0.22), 1);
        }
    }
    const Color grass = e.color(turf);
    // The turf goes on after the boulders to cover their tops. Its outline stays current, so the
    // mottling and the ink line below apply to it.
    patch(canvas, top, random).fill(Paint::vertical(top, {grass.darker(0.12), grass.lighter(0.2)}));
    mottle(canvas, ink, 0.12);
    canvas.stroke(ink.alpha(0.45), 1.2);
}

// A paved square.
void court(Canvas& canvas, const Element& e) {
    const Color color = e.color(sand.mixed(stone, 0.35));
    // The clip comes last in the chain, because it would cut off the outer half of the strokes.
    // From then on it trims the paving, which is drawn across the whole box, to the oval.
    patch(canvas, e.box, Random(e.seed))
        .stroke(ink.alpha(0.07), 8)
        .fill(color)
        .stroke(color.mixed(ink, 0.3), 1.2)
        .clip();
    int course = 0;
    for (double y = e.box.y; y < e.box.bottom(); y += 8, ++course) {
        canvas.line({e.box.x, y}, {e.box.right(), y}).stroke(ink.alpha(0.09), 0.8);
        // Odd courses shift by 11, half of a 22 wide stone, so that the joints of one course fall
        // between those of the next.
        for (double x = e.box.x + course % 2 * 11; x < e.box.right(); x += 22) {
            canvas.line({x, y}, {x, y + 8}).stroke(ink.alpha(0.09), 0.8);
        }
    }
}

void lake(Canvas& canvas, const Element& e) {
    Random random(e.seed);
    const Color water = e.color(rgb(0x7fb5b4));
    // The bank is stroked before the water is filled, and the water then hides its inner half: 3.5
    // of the 7 wide sand line remains, with the pale band reaching 8 from the outline.
    patch(canvas, e.box, random).stroke(sand.alpha(0.35), 16).stroke(sand, 7);
    canvas.fill(Paint::vertical(e.box, {water.darker(0.14), water, water.lighter(0.3)})).stroke(ink.alpha(0.3), 1);
    canvas.clip();
    // The number follows the area, so a lake of 300 by 200 passes 40. As patch worked on a copy,
    // the generator is still at its first number here.
    ripples(canvas, e.box, white.alpha(0.55), static_cast<int>(e.box.w * e.box.h / 1500), random);
}

void bamboo(Canvas& canvas, const Element& e) {
    Random random(e.seed);
    const Color green = e.color(rgb(0x3f7350));
    // The step is a share of the box, which keeps stalks 7 units apart at any width: a box 140
    // wide steps by 0.05 and gets about fourteen.
    for (double across = 0.15; across < 0.85; across += 7 / e.box.w) {
        const Color color = green.lighter(random.between(0, 0.3));
        const Point foot = e.box.at(across, random.between(0.92, 1));
        // Tips lean away from the middle: a stalk at 0.25 ends at 0.15.
        const Point tip = e.box.at(across + (across - 0.5) * 0.4, random.between(0.05, 0.35));
        canvas.start(foot).curveTo({foot.x, (foot.y + tip.y) / 2}, tip).stroke(color.darker(0.15), 1.6);
        for (int leaf = 0; leaf < 22; ++leaf) {
            const double down = random.between(0, 0.6);
            // The factor 1.5 keeps leaves near the bent stalk rather than on the straight line
            // from tip to foot. Halfway down, the curve is 0.75 of the way across, which is just
            // what 0.5 * 1.5 gives.
            const Point stem{std::lerp(tip.x, foot.x, down * 1.5), std::lerp(tip.y, foot.y, down)};
            // Each leaf gets its own scope, or its shift, turn and scale would pile up on those of
            // the leaf before.
            const Canvas::Scope scope(canvas);
            canvas.translate(stem).rotate({}, random.between(-0.3, pi + 0.3)).scale(e.box.h / 100, e.box.h / 100);
            canvas.path("M0 0Q6 -3 15 0Q6 2 0 0Z").fill(color.alpha(0.85));
        }
    }
}

void cloud(Canvas& canvas, const Element& e) {
    Random random(e.seed);
    mistBank(canvas, e.box, e.color(white.alpha(0.8)), random);
}

}  // namespace

// The third field names options that the painter reads by name, as road does with width.
Styles groundsStyles() {
    return {{"road", road, "width"}, {"ledge", ledge},   {"court", court},
            {"lake", lake},          {"bamboo", bamboo}, {"cloud", cloud}};
}

}  // namespace paint
