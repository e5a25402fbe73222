/*
 * Paints one frame of an effect from the element's phase, which runs from 0 to 1. The functions
 * keep no state between frames: brightness comes from swell() or a sine, and scattered parts come
 * from a Random rebuilt from the element's seed, so successive frames repeat the same numbers and
 * differ by phase alone. Repeating movements wrap with fmod or a full turn, so the end leads back
 * into the start.
 */
#include "tools/paint/random.h"
#include "tools/paint/style.h"
#include "tools/paint/styles/emblems.h"
#include "tools/paint/styles/ornament.h"

// Light and movement. In a sheet they follow the element's phase; as a picture they show its middle.
namespace paint {
namespace {

using namespace pigment;

constexpr Color radiance = rgb(0xffd873);

// Rises from nothing and falls back to it over the animation.
double swell(const Element& e) {
    // Half a sine wave, with a square root to make it rise fast: a phase of 0.1 already gives
    // about 0.56. The phase must stay within 0 to 1, since a negative sine would yield NaN.
    return std::sqrt(std::sin(e.phase * pi));
}

void spark(Canvas& canvas, Point centre, double radius, Color color) {
    softGlow(canvas, Box::around(centre, radius * 2, radius * 2), color.alpha(0.5));
    canvas.start(polar(centre, radius, 0));
    // The centre is the control point of four quarter-turn curves, which pulls the sides in and
    // leaves a four-pointed star.
    for (int i = 1; i <= 4; ++i) canvas.curveTo(centre, polar(centre, radius, i * pi / 2));
    canvas.fill(color.lighter(0.7));
}

void glow(Canvas& canvas, const Element& e) {
    const Color color = e.color(radiance).alpha(swell(e));
    if (!e.has("ring") && !e.has("box")) return softGlow(canvas, e.box, color);
    // Shrinks the shape to leave room for its halo inside the box, by at most nine units. If both
    // options are given, ring wins.
    const double reach = std::min(e.box.shortSide() * 0.1, 9.0);
    e.has("ring") ? canvas.ellipse(e.box.inset(reach)) : canvas.rect(e.box.inset(reach), 8);
    canvas.halo(color.alpha(0.85), reach).stroke(color.lighter(0.6), 2);
}

void spinner(Canvas& canvas, const Element& e) {
    constexpr int beads = 11;
    // One full turn over the animation, so it loops without a jump; the emblem turns along with
    // the beads.
    canvas.fit(e.box, 100, 100).rotate({50, 50}, e.phase * fullTurn);
    for (int i = 1; i <= beads; ++i) {
        const double share = 1.0 * i / beads;
        canvas.circle(polar({50, 50}, 42, share * fullTurn), 2 + 3.5 * share).fill(e.color(radiance).alpha(share));
    }
    paintEmblem(canvas, "taiji", {19, 19, 62, 62});
}

void burst(Canvas& canvas, const Element& e) {
    const Color color = e.color(radiance).alpha(swell(e));
    const Box area{-50, -50, 100, 100};
    Random random(e.seed);
    canvas.fit(e.box, 100, 100).translate({50, 50});
    softGlow(canvas, area.inset(30 * (1 - e.phase)), color);
    constexpr int rays = 16;
    for (int i = 0; i < rays; ++i) {
        const double angle = i * fullTurn / rays + e.phase * 0.4;
        canvas.sector({}, 50, angle, angle + random.between(0.05, 0.2));
        canvas.fill(Paint::radial(area, {color.lighter(0.7), color.alpha(0.5), color.alpha(0)}));
        // The square root throws the sparks out fast and then slows them: at phase 0.25 they have
        // gone half their distance.
        spark(canvas, polar({}, random.between(20, 44) * std::sqrt(e.phase), angle), random.between(1.5, 4), color);
    }
}

void slash(Canvas& canvas, const Element& e) {
    const Color color = e.color(rgb(0xa8e0ff)).alpha(swell(e));
    canvas.fit(e.box, 100, 100);
    spark(canvas, {50, 50}, 26 * swell(e), color);
    for (const double offset : {0.0, 2.2}) {
        const Canvas::Scope scope(canvas);
        canvas.rotate({50, 50}, offset + e.phase * 2.4).path("M8 62C20 14 74 10 94 46C70 22 30 26 8 62Z");
        canvas.halo(color.alpha(0.3), 3)
            .fill(Paint::horizontal({8, 0, 86, 1}, {color.alpha(0), color, color.lighter(0.9)}));
    }
}

void aura(Canvas& canvas, const Element& e) {
    const Color color = e.color(radiance).alpha(swell(e));
    Random random(e.seed);
    softGlow(canvas, e.box.part(0.1, 0, 0.8, 1), color.alpha(0.45));
    for (int ring = 0; ring < 3; ++ring) {
        // The rings are a third of a climb apart and climb twice per animation, so at phase 0.5
        // the first is back at 0.
        const double rise = std::fmod(e.phase * 2 + ring / 3.0, 1);
        canvas.ellipse(Box::around(e.box.at(0.5, 0.86 - 0.68 * rise), e.box.w * (0.85 - 0.4 * rise), e.box.h * 0.14));
        canvas.halo(color.alpha(0.4 * (1 - rise)), 5).stroke(color.lighter(0.6).alpha(1 - rise), 1.6);
    }
    for (int i = 0; i < 18; ++i) {
        const double rise = std::fmod(e.phase + random.between(0, 1), 1);
        // Transparent at both ends of the climb, which hides the jump from top to bottom.
        spark(canvas, e.box.at(random.between(0.15, 0.85), 0.9 - 0.8 * rise), e.box.shortSide() * 0.035,
              color.alpha(std::sin(rise * pi)));
    }
}

void water(Canvas& canvas, const Element& e) {
    const Color color = e.color(white.alpha(0.7));
    Random random(e.seed);
    for (int i = 0; i < 9; ++i) {
        const double age = std::fmod(e.phase + i / 9.0, 1);
        const Point centre = e.box.at(random.between(0.3, 0.6) + 0.1 * age, random.between(0.1, 0.9));
        const Box wave = Box::around(centre, e.box.w * (0.25 + 0.3 * age), 1);
        canvas.start(wave.at(0, 0)).curveTo(wave.at(0.5, 4), wave.at(1, 0));
        canvas.stroke(Paint::horizontal(wave, {color.alpha(0), color.alpha(std::sin(age * pi)), color.alpha(0)}), 1.4);
    }
}

// One beat of the wings.
void bird(Canvas& canvas, const Element& e) {
    // With y growing downwards, the wing tips go from 4, raised, to 24 at mid-phase and back to 4.
    const double tips = 14 - 10 * std::cos(e.phase * fullTurn);
    canvas.fit(e.box, 40, 28).start({20, 16}).curveTo({13, tips - 4}, {2, tips}).curveTo({12, tips}, {20, 20});
    canvas.curveTo({28, tips}, {38, tips}).curveTo({27, tips - 4}, {20, 16}).fill(e.color(ink.alpha(0.8)));
}

// A tool that strikes twice, with sparks.
void strike(Canvas& canvas, const Element& e) {
    const double beat = std::fmod(e.phase * 2, 1);
    constexpr double impact = 0.55;
    canvas.fit(e.box, 100, 100);
    // Painted without passing the element on, so tint= recolours the tool alone.
    paintEmblem(canvas, e.word("on", "ore"), {52, 56, 42, 42});
    {
        const Canvas::Scope scope(canvas);
        // The blow speeds up with the square of the time, from -0.6 to 0.45 radians, and the
        // recoil starts from the same 0.45. A phase of 0.4 is beat 0.8, in the recoil of the first
        // blow.
        canvas.rotate({22, 72},
                      beat < impact ? -0.6 + 1.05 * std::pow(beat / impact, 2) : 0.45 - (beat - impact) * 1.6);
        paintEmblem(canvas, e.word("emblem", "pick"), {16, 22, 56, 56}, e);
    }
    if (beat < impact) return;
    for (int i = 0; i < 7; ++i)
        spark(canvas, polar({72, 66}, 8 + (beat - impact) * 46, -0.2 - i * 0.45), 4.5, e.color(radiance));
}

}  // namespace

Styles effectStyles() {
    return {{"glow", glow, "ring box"},
            {"spinner", spinner},
            {"burst", burst},
            {"slash", slash},
            {"aura", aura},
            {"water", water},
            {"bird", bird},
            {"strike", strike, "emblem on tint"}};
}

}  // namespace paint
