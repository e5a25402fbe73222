/*
 * Paints the parts of a landscape from curves, noise and random draws. A mountain fixes its ridge
 * line once, shades the rock below it pixel by pixel, then plants trees on that same ridge. The
 * two larger trees grow from limbs, whose returned points say where boughs and needles attach. The
 * functions share the caller's Random, so the number and order of draws is part of the picture:
 * one draw more changes whatever is painted after it.
 */
#include "tools/paint/styles/terrain.h"

#include <vector>

namespace paint {
namespace {

// The height of a peak and its shoulders, from 0 to 1, for each column of pixels.
std::vector<double> skyline(Box box, Random& random) {
    // Centre and width are fractions of the box's width, height a fraction of its height.
    struct Hump {
        double centre, width, height;
    };
    // A full summit near the middle, a lower shoulder on each side, and a broad, low base that
    // fills the gaps between them.
    const Hump humps[] = {{random.between(0.45, 0.55), random.between(0.15, 0.21), 1},
                          {random.between(0.26, 0.36), random.between(0.12, 0.17), random.between(0.4, 0.75)},
                          {random.between(0.64, 0.74), random.between(0.12, 0.17), random.between(0.4, 0.75)},
                          {0.5, 0.33, 0.42}};
    const double shift = random.between(0, 256);
    const double roundness = random.between(1.7, 2.6);
    // One spare column on the left and the rest on the right, because `mountain` looks up x -
    // box.x + 1: a box 100 wide gets 103 heights, for offsets -1 to 101.
    std::vector<double> heights(static_cast<size_t>(box.w) + 3);
    for (size_t x = 0; x < heights.size(); ++x) {
        const double across = x / box.w + 0.05 * (noise(x * 150 / box.w, shift + 70) - 0.5);
        for (const auto [centre, width, height] : humps) {
            // The highest hump wins instead of adding up, which leaves notches where two meet. One
            // width from its centre a hump has dropped to 1/e, about 0.37 of its height.
            heights[x] =
                std::max(heights[x], height * std::exp(-std::pow(std::abs(across - centre) / width, roundness)));
        }
        heights[x] *= 0.88 + 0.15 * noise(x * 210 / box.w + shift, shift);
    }
    return heights;
}

void distantTree(Canvas& canvas, Point foot, double height, Color color) {
    canvas.line(foot, {foot.x, foot.y - height}).stroke(color, height * 0.08);
    // The boughs narrow upwards: 0.7 of the height across at level 0.35, but 0.17 at level 0.88.
    for (const double level : {0.35, 0.55, 0.72, 0.88}) {
        canvas.ellipse(Box::around({foot.x, foot.y - height * level}, height * (1.05 - level), height * 0.15))
            .fill(color);
    }
}

// A limb that thins along a curve. Returns points on it.
std::vector<Point> limb(Canvas& canvas, Point from, Point to, double width, Color color, Random& random) {
    // Gives 15 points with `from` at index 0. `pine` and `leafyTree` pick points by fixed index,
    // so they depend on this number.
    constexpr int joints = 14;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double bend = random.between(0.05, 0.09) * (random.chance(0.5) ? 1 : -1);
    std::vector<Point> points{from};
    for (int i = 1; i <= joints; ++i) {
        const double t = static_cast<double>(i) / joints;
        // A whole turn of the sine bends the limb one way and then the other, at right angles to
        // its direction. It is back near zero at t = 1, so the last point lies close to `to`.
        const double sway = std::sin(t * fullTurn) * bend + random.between(-0.008, 0.008);
        points.push_back({from.x + (to.x - from.x) * t + (to.y - from.y) * sway,
                          from.y + (to.y - from.y) * t - (to.x - from.x) * sway});
        // The tip keeps a fifth of the width. The lower bound takes over only for limbs more than
        // 50 times as long as they are wide.
        canvas.line(points[i - 1], points[i]).stroke(color, std::max(width * (1 - 0.8 * t), length * 0.004));
    }
    return points;
}

void needlePad(Canvas& canvas, Point centre, double width, Color color, Random& random) {
    const Box pad = Box::around({centre.x, centre.y - width * 0.06}, width * 1.25, width * 0.42);
    canvas.ellipse(pad).fill(Paint::radial(pad, {color.alpha(0.75), color.alpha(0.5), color.alpha(0)}));
    const int tufts = width > 24 ? 13 : 6;
    for (int tuft = 0; tuft < tufts; ++tuft) {
        const double across = random.between(-0.45, 0.45);
        // The upper bound shrinks away from the middle, from 0.16 to 0.025 of the width at the
        // ends, so the tufts form a dome.
        const Point root{centre.x + across * width,
                         centre.y - random.between(-0.05, 0.16 - std::abs(across) * 0.3) * width};
        canvas.start(root);
        for (double angle = -pi + 0.15; angle < 0; angle += 0.35) {
            // Going back to the root after each needle keeps the nine needles of a tuft in one
            // path, drawn by a single stroke.
            canvas.lineTo(polar(root, width * random.between(0.11, 0.16), angle)).lineTo(root);
        }
        canvas.stroke(color.darker(0.35).alpha(0.75), std::max(0.6, width * 0.011));
    }
}

}  // namespace

void mountain(Canvas& canvas, Box box, const MountainInk& ink, Random& random, double wooded) {
    const std::vector<double> heights = skyline(box, random);
    const double shift = random.between(0, 256);
    // Ties the noise and the edge to the mountain's height, so that a larger one gets larger
    // folds, not more of them. Below 90 pixels the scale stays fixed.
    const double grain = 150 / std::max(box.h, 90.0);
    // Valid only from one pixel left of the box to just past its right side; there is no bounds
    // check.
    const auto ridgeAt = [&](double x) { return box.bottom() - box.h * heights[static_cast<size_t>(x - box.x + 1)]; };
    canvas.wash(box, [&](double x, double y) -> Color {
        const double depth = y - ridgeAt(x);
        if (depth < -1) return {0, 0, 0, 0};
        const double down = (y - box.y) / box.h;
        const double cloud = noise(x * grain * 0.45 + shift, y * grain * 1.1);
        // The folds fan out from above the summit.
        const double ray = (x - box.centre().x) / (box.h * (down + 0.55));
        const double folds = noise(ray * 130 + shift + cloud * 26, y * grain * 0.3 + shift);
        // The cloud makes the mist line uneven: a value of 0.9 fades a spot as if it were 0.18 of
        // the box lower down.
        const double body =
            (1 - smoothStep(0.25, 0.98, down + (cloud - 0.5) * 0.45)) * (0.62 + 0.38 * smoothStep(0.3, 0.7, folds));
        // A thin line that peaks where `folds` is 0.62 and is gone below 0.53 and above 0.75.
        const double crease = smoothStep(0.53, 0.62, folds) * (1 - smoothStep(0.62, 0.75, folds));
        // 1 on the ridge and half of that about 6 pixels below it when `grain` is 1.
        const double edge = 1 / (1 + depth * depth * grain * grain * 0.03);
        const Color rock =
            ink.slope.mixed(ink.ridge, std::min(1.0, 0.7 * edge + 0.3 * crease + 0.55 * (1 - down) * folds));
        // Softens the outline from one pixel above the ridge to 0.6 below it, and clears the
        // lowest 28% of the box.
        const double cover = std::min(1.0, (depth + 1) / 1.6) * (1 - smoothStep(0.72, 1, down));
        return ink.mist.mixed(rock, std::min(1.0, body * (1 + 0.4 * edge))).alpha(cover);
    });
    // Without a `wooded` size this makes no draws at all, so turning trees on also changes what is
    // painted later with the same Random.
    for (int grove = 0; wooded > 0 && grove < 5; ++grove) {
        const double centre = random.between(0.28, 0.72);
        for (int tree = random.below(4); tree >= 0; --tree) {
            const double x = box.x + box.w * (centre + random.between(-0.025, 0.025));
            // Trees fade where the ridge runs low, and vanish from 0.75 of the way down.
            const double strength = 1 - smoothStep(0.35, 0.75, (ridgeAt(x) - box.y) / box.h);
            // Three pixels below the ridge, so that the trunk starts inside the rock.
            distantTree(canvas, {x, ridgeAt(x) + 3}, wooded * random.between(0.6, 1.2),
                        ink.ridge.alpha(0.8 * strength));
        }
    }
}

void mistBank(Canvas& canvas, Box box, Color color, Random& random) {
    const double shift = random.between(0, 256);
    canvas.wash(box, [&](double x, double y) {
        const double bell = 1 - smoothStep(0, 0.5, std::abs((y - box.y) / box.h - 0.5));
        // The noise changes about seven times faster down than across, which draws the mist out
        // into flat streaks.
        return color.alpha(bell * smoothStep(0.3, 0.8, noise(x * 0.11 + shift, y * 0.75 + shift)));
    });
}

void pine(Canvas& canvas, Point foot, double height, double lean, Color bark, Color needles, Random& random) {
    const auto trunk = limb(canvas, foot, {foot.x + lean * height, foot.y - height}, height * 0.06, bark, random);
    double side = lean < 0 ? -1 : 1;
    // Boughs alternate sides, one or two joints apart, beginning on the side the trunk leans to.
    // The last point is left for the top pad.
    for (size_t joint = 6; joint < trunk.size() - 1; joint += 2 - random.below(2), side = -side) {
        // Boughs shorten from 0.35 of the height at joint 6 to 0.175 at joint 13, before the
        // random factor. Those on the leaning side are longer: a lean of -0.2 gives 1.2 times on
        // the left and 0.8 on the right.
        const double reach = height * (0.5 - 0.025 * joint) * random.between(0.75, 1.15) * (1 + side * lean);
        const Point tip{trunk[joint].x + side * reach, trunk[joint].y + reach * random.between(-0.1, 0.25)};
        const auto branch = limb(canvas, trunk[joint], tip, height * 0.018, bark, random);
        needlePad(canvas, branch[8], height * 0.19, needles, random);
        needlePad(canvas, tip, height * 0.23, needles, random);
    }
    needlePad(canvas, trunk.back(), height * 0.28, needles, random);
}

void leafyTree(Canvas& canvas, Point foot, double height, Color bark, Color leaves, Random& random) {
    const Point crown{foot.x + height * random.between(-0.1, 0.1), foot.y - height * 0.68};
    const auto trunk = limb(canvas, foot, crown, height * 0.07, bark, random);
    for (const double side : {-1, 1}) {
        limb(canvas, trunk[6], {crown.x + side * height * 0.3, crown.y}, height * 0.04, bark, random);
    }
    for (int dab = 0; dab < 90; ++dab) {
        // The square root spreads the dabs evenly over the disc; a plain random radius would crowd
        // them at the centre.
        const Point offset = polar({}, height * std::sqrt(random.between(0, 1)), random.between(0, fullTurn));
        const double size = height * random.between(0.07, 0.14);
        // The upper half is lightened and the lower half darkened, as if lit from above.
        const Color color =
            offset.y < 0 ? leaves.lighter(random.between(0, 0.35)) : leaves.darker(random.between(0, 0.25));
        canvas.ellipse(Box::around({crown.x + offset.x * 0.44, crown.y + offset.y * 0.28}, size * 1.25, size * 0.85));
        canvas.fill(color.alpha(0.6));
    }
}

void ripples(Canvas& canvas, Box box, Color color, int count, Random& random) {
    for (int i = 0; i < count; ++i) {
        // Both the place down the box and the closeness: lower ripples are up to three times as
        // long, and thicker.
        const double near = random.between(0, 1);
        const Box wave = Box::around(box.at(random.between(0, 1), near), random.between(40, 130) * (0.5 + near), 1);
        canvas.start(wave.at(0, 0)).curveTo(wave.at(0.5, random.between(-3, 3)), wave.at(1, 0));
        canvas.stroke(Paint::horizontal(wave, {color.alpha(0), color, color.alpha(0)}), 0.7 + near * 0.6);
    }
}

}  // namespace paint
