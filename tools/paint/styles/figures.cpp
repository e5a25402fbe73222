/*
 * Paints people, either as a head and shoulders in a portrait or as a whole standing figure. Both
 * find an entry of `looks` by the element's `look` word and share head(), so a new look serves
 * both. Layers run from back to front: the look's `behind` parts, the torso, then neck, face and
 * the `front` parts. That order puts long hair behind the shoulders and a fringe over the
 * forehead.
 */
#include "tools/paint/lettering.h"
#include "tools/paint/lookup.h"
#include "tools/paint/style.h"
#include "tools/paint/styles/emblems.h"
#include "tools/paint/styles/ornament.h"

// People. A head is drawn in a box of 100 by 100, with the chin at 69; a whole figure in one of 160 by 260.
namespace paint {
namespace {

using namespace pigment;

constexpr Color skin = rgb(0xf7dfc4);
constexpr Color darkHair = rgb(0x23222b);
constexpr Color greyHair = rgb(0xe2e2dc);
constexpr Color straw = rgb(0xc4a262);
// A marker rather than a colour to paint with: paintCoats() is handed the look's hairColor to put
// in its place, so one path such as sweptHair serves both dark and grey heads.
constexpr Color hair = chosenColor;

// Describes a head as shapes around a common face, in the head's coordinates. `female` picks the
// face's outline and features, and also the default robe colour and the body's ribbons.
struct Look {
    std::string_view name;
    bool female;
    Color hairColor;
    // Painted before the torso, so shoulders and collar cover it.
    std::vector<Coat> behind;
    // Painted after the face, so beards, fringes and hats lie over it.
    std::vector<Coat> front;
};

// More than one look uses these four outlines, so a change to one shows on several heads.
constexpr std::string_view partedHair = "M30 50C22 8 78 8 70 50Q67 35 52 27Q38 33 33 42Z";
constexpr std::string_view sweptHair = "M30 48C23 10 77 10 70 48Q68 31 58 29L50 31 42 29Q32 31 30 48Z";
constexpr std::string_view fringe = "M29 58C18 6 82 6 71 58Q69 38 50 28Q31 38 29 58Z";
constexpr std::string_view longHair = "M30 34Q22 66 18 96L82 96Q78 66 70 34Z";

// clang-format off
const std::vector<Look> looks = {
    {"hero", false, darkHair, {{"M52 10C78 -2 84 34 80 56Q80 70 88 80Q66 74 66 40Z M32 40Q30 64 26 78L70 78 68 40Z", hair}},
        {{partedHair, hair}, {"M52 27Q42 36 40 47Q38 36 46 27Z", hair}, {"M44 19 45 10 55 10 56 19Z", gold}, {"M38 14 62 14", gold, 1.6}}},
    {"monk", false, darkHair, {}, {{"O45 28 .9 .9 50 27 .9 .9 55 28 .9 .9 45 32 .9 .9 50 31 .9 .9 55 32 .9 .9", wood.alpha(0.7)},
        {"O33 78 3.4 3.4 36 85 3.4 3.4 42 90 3.4 3.4 50 92 3.4 3.4 58 90 3.4 3.4 64 85 3.4 3.4 67 78 3.4 3.4", wood}}},
    {"taoist", false, darkHair, {{"O50 14 8 8", hair}}, {{sweptHair, hair}, {"M34 13 66 11", gold, 1.8}, {"M42 20 41 8 46 12 50 4 54 12 59 8 58 20Z", rgb(0x9fd0b8)},
        {"M47 66Q50 82 53 66Z M50 58Q44 58 41 65Q46 60 50 60Q54 60 59 65Q56 58 50 58Z", hair}}},
    {"elder", false, greyHair, {{"O50 14 8 7 M31 40Q28 62 24 76L76 76Q72 62 69 40Z", hair}}, {{sweptHair, hair}, {"M36 15 64 13", wood, 2},
        {"M37 60Q38 80 50 97Q62 80 63 60Q57 67 50 65Q43 67 37 60Z M50 57Q41 57 38 70Q44 61 50 60Q56 61 62 70Q59 57 50 57Z", hair}}},
    {"beggar", false, rgb(0x3a2e28), {{"M30 30 18 44 26 46 18 62 28 60 26 74 74 74 72 60 82 62 74 46 82 44 70 30Z", hair}},
        {{"M29 46 24 28 32 26 32 16 42 17 50 9 57 16 68 15 68 25 76 29 71 46 64 34 58 39 52 31 43 39 38 33Z", hair}, {"M29 33Q50 23 71 33L71 38Q50 29 29 38Z", red}}},
    {"scholar", false, darkHair, {{"M66 26Q82 44 80 72L74 70Q76 48 63 32Z M34 26Q18 44 20 72L26 70Q24 48 37 32Z", rgb(0x3c5670)}},
        {{sweptHair, hair}, {"M30 32 34 9 66 9 70 32Q50 25 30 32Z", rgb(0x3c5670)}, {"R46 19 8 6", rgb(0x9fd0b8)}}},
    {"ranger", false, darkHair, {{"M32 36Q28 62 24 78L76 78Q72 62 68 36Z", hair}},
        {{partedHair, hair}, {"M6 37 50 8 94 37Q50 43 6 37Z", straw}, {"M50 8 26 39M50 8 42 40M50 8 58 40M50 8 74 39", wood.alpha(0.5), 0.7}}},
    {"general", false, darkHair, {{"M50 14Q46 -2 72 4Q62 8 64 18Z M29 36 20 72 80 72 71 36Z", red}},
        {{"M28 40C26 6 74 6 72 40Z", steel.darker(0.25)}, {"M26 34 44 33 50 24 56 33 74 34 74 39 55 38 50 42 45 38 26 39Z", gold}, {"M34 57Q38 78 50 80Q62 78 66 57Q58 67 50 65Q42 67 34 57Z", hair}}},
    {"bandit", false, darkHair, {{"M68 30 88 24 82 36 90 46 68 38Z", rgb(0x3b3440)}},
        {{"M29 40C24 8 76 8 71 40Q50 33 29 40Z M31 53Q50 50 69 53Q66 70 50 80Q34 70 31 53Z", rgb(0x3b3440)}, {"M58 39 63 51", red, 1}}},
    {"lady", true, darkHair, {{longHair, hair}, {"O50 14 13 10 O62 12 8 7", hair}},
        {{fringe, hair}, {"M58 20 80 12M77 13 77 28", gold, 1.4}, {"O34 24 4 4 39 19 3.4 3.4 32 30 2.6 2.6", rgb(0xf0a5b8)}, {"O77 30 1.8 2.4", jade}, {"O50 36 1 1.8", red.alpha(0.9)}}},
    {"maiden", true, darkHair, {{"O29 21 10 10 71 21 10 10 M28 40Q20 66 24 88Q34 70 36 50Z M72 40Q80 66 76 88Q66 70 64 50Z", hair}},
        {{"M29 54C18 6 82 6 71 54L66 39 57 38 55 32 52 38 34 39Z", hair}, {"M24 30 34 24M76 30 66 24M25 30 19 46M75 30 81 46", rgb(0xd8483a), 2.2}}},
    {"heroine", true, darkHair, {{"M50 12C76 -6 90 28 84 56Q82 76 90 92Q64 80 68 40Z M31 40Q28 64 25 82L70 82 68 40Z", hair}},
        {{"M29 58C18 6 82 6 71 58Q70 38 58 28Q46 40 33 42Z", hair}, {"M46 17 58 13M58 14Q72 16 74 34", rgb(0xd8483a), 2.8}}},
    {"fairy", true, rgb(0x2b2c40), {{longHair, hair}, {"M50 20C22 16 38 -6 50 12C62 -6 78 16 50 20Z", hair}},
        {{fringe, hair}, {"M38 24 41 16 46 20 50 11 54 20 59 16 62 24Q50 20 38 24Z", gold}, {"O50 36 1 1.8", red.alpha(0.9)}, {"O31 61 1.4 2.2 69 61 1.4 2.2", steel}}},
};
// clang-format on

const Look& lookOf(const Element& e) {
    // Refers to an entry of `looks`, which lasts as long as the program, so callers can keep the
    // reference. Without a look= the hero is used.
    return named(looks, e.word("look", "hero"), "look");
}

void face(Canvas& canvas, const Look& look) {
    const Color contour = rgb(0x8a5a44);
    // Ears come first, so that the face covers their inner halves.
    canvas.path("O31.5 49 2.6 4.6 68.5 49 2.6 4.6").fill(skin.darker(0.06)).stroke(contour, 0.6);
    canvas.path(look.female ? "M32 42C30 14 70 14 68 42C68 57 57 68 50 68.5C43 68 32 57 32 42Z"
                            : "M32 42C29 13 71 13 68 42C68 58 60 68 50 69.5C40 68 32 58 32 42Z");
    canvas.fill(Paint::vertical({0, 20, 1, 50}, {skin.darker(0.05), skin.lighter(0.25), skin})).stroke(contour, 0.7);
    // One side is described, left of 50, and mirrored for the other. The scope undoes the mirror
    // before the nose and mouth are drawn.
    for (const bool mirrored : {false, true}) {
        const Canvas::Scope scope(canvas);
        if (mirrored) canvas.mirror(50);
        softGlow(canvas, {34, 50, 12, 9}, rgb(0xee8a80).alpha(look.female ? 0.5 : 0.18));
        canvas.path(look.female ? "M46 42.5Q41 39.5 36 42Q41 40.6 46 42.5Z"
                                : "M46.5 43 36 39.6 34.5 41.4Q41 41.6 46.5 44Z");
        canvas.fill(look.hairColor.darker(0.15)).stroke(look.hairColor.darker(0.15), 0.5);
        canvas.path("M45.5 48.6Q41.5 44.6 36.6 47.2Q40.5 51.2 45.5 48.6Z").fill(white);
        canvas.ellipse(Box::around({41.4, 47.9}, 4.2, look.female ? 4.6 : 3.9)).fill(rgb(0x2e1f1c));
        canvas.path("M45.7 48.4Q41.5 44.2 35.8 47").stroke(ink, look.female ? 1.3 : 1);
    }
    // Kept out of the mirrored loop: both glints sit 0.7 to the right of their irises, at 41.4 and
    // 58.6, as if from one light. Mirroring would put them on opposite sides.
    canvas.path("O42.1 47.2 .7 .7 59.3 47.2 .7 .7").fill(white);
    canvas.path("M50.6 52 51.4 56 49.4 56.6").stroke(contour.alpha(0.6), 0.7);
    if (look.female) {
        canvas.path("M46.6 61Q48.6 59.4 50 60.3Q51.4 59.4 53.4 61Q50 64.2 46.6 61Z").fill(rgb(0xcf4a4a));
    } else {
        canvas.path("M46 61.6Q50 62.8 54 61.3").stroke(rgb(0xa85a4c), 1);
    }
}

void neckAndCollar(Canvas& canvas, Color robe) {
    canvas.path("M43.5 62 43 74 50 86 57 74 56.5 62Z").fill(skin.darker(0.1));
    inked(canvas.path("M42 69 52 83 47 90 37 73Z"), paper.lighter(0.4), 0.7);
    // Painted over the first flap, which makes the collar cross.
    inked(canvas.path("M58 69 63 73 43 104 35 104Z"), paper.lighter(0.4), 0.7);
    canvas.path("M64.5 74 45 104M35.5 74 45 90").stroke(robe.darker(0.45), 2.6);
}

void head(Canvas& canvas, const Look& look, Color robe) {
    neckAndCollar(canvas, robe);
    face(canvas, look);
    paintCoats(canvas, look.front, look.hairColor, 0.6);
}

void portrait(Canvas& canvas, const Element& e) {
    const Look& look = lookOf(e);
    const Color robe = e.color(look.female ? rgb(0xd2798f) : blue);
    const Box box = e.box.inset(1.5);
    const bool framed = !e.has("bare");
    // Needed twice, for the clip and for the frame, because the drawing in between replaces the
    // path.
    const auto outline = [&]() -> Canvas& {
        return e.has("round") ? canvas.ellipse(box) : canvas.rect(box, box.w * 0.08);
    };
    {
        const Canvas::Scope scope(canvas);
        outline().clip();
        if (framed) {
            canvas.fill(Paint::vertical(box, {robe.mixed(paper, 0.5), robe.mixed(lacquer, 0.5)}));
            canvas.ellipse(box.square().inset(box.shortSide() * 0.1)).fill(paper.alpha(0.4));
        }
        // Uses a strip as tall as the short side, set at the bottom: a box of 60 by 90 keeps the
        // head in the lower 60. Showing 96 of the head's 100 units, shifted by 2, trims the same
        // margin from left and right.
        canvas.fit({box.x, box.bottom() - box.shortSide(), box.w, box.shortSide()}, 96, 96).translate({-2, 0});
        paintCoats(canvas, look.behind, look.hairColor, 0.6);
        // The shoulders run on to 104, past the visible 96, so the clip cuts them off and no lower
        // edge shows.
        inked(canvas.path(look.female ? "M14 104Q16 80 42 72L58 72Q84 80 86 104Z"
                                      : "M6 104Q8 78 41 71L59 71Q92 78 94 104Z"),
              robe, 0.8);
        head(canvas, look, robe);
    }
    // Comes after the scope, as the clip would cut away the outer half of the frame.
    if (framed) goldEdge(outline(), 1.5);
    write(canvas, e.caption, box.part(0.05, 0.77, 0.9, 0.2), {.size = 22});
}

void body(Canvas& canvas, const Look& look, Color robe) {
    const Color trim = robe.darker(0.45);
    const Color lining = paper.lighter(0.4);
    if (look.female) {
        canvas.path("M48 122C4 130 30 190 6 226M112 122C156 130 128 180 154 214")
            .stroke(robe.lighter(0.55).alpha(0.8), 6);
    }
    inked(canvas.path("M62 240 60 252 48 256 76 256 76 240Z M86 240 86 256 114 256 102 252 100 240Z"), darkHair, 0.8);
    inked(canvas.path("M62 124Q54 190 42 246Q80 254 122 246Q106 190 98 124Z"), lining, 0.9);
    inked(canvas.path("M72 62Q54 66 50 76L61 126Q48 186 28 236Q48 246 68 240L80 140 94 240Q120 244 140 228Q110 186 99 "
                      "126L110 76Q106 66 88 62Z"),
          robe, 1);
    canvas.path("M68 240 80 140 94 240").stroke(trim, 2.6);
    canvas.path("M66 142Q60 190 48 232M94 142Q104 190 120 230").stroke(trim.alpha(0.4), 1);
    inked(canvas.path("M60 116Q80 120 100 116L100 130Q80 134 60 130Z"), trim, 0.8);
    canvas.path("M60 123Q80 127 100 123M84 126Q90 150 86 172").stroke(gold, 1.4);
    inked(canvas.circle({86, 172}, 4), rgb(0x7fcfa8), 0.7);
    // One arm hangs in its wide sleeve and holds the weapon; the other is folded across the waist.
    inked(canvas.path("M52 72Q38 92 26 136Q24 160 42 176Q54 150 62 104Z"), robe, 1);
    canvas.path("M26 136Q26 160 42 174").stroke(lining, 3);
    // Centred near (26, 140), about where figure() puts the pivot of the held emblem. The body is
    // painted after that emblem, so this hand closes over the grip. Moving one means moving the
    // other.
    inked(canvas.ellipse({20, 134, 12, 13}), skin, 0.7);
    inked(canvas.ellipse({74, 100, 16, 11}), skin, 0.7);
    // The second sleeve follows its hand and covers the wrist.
    inked(canvas.path("M108 72Q124 92 128 118Q124 150 100 166Q88 138 87 99L104 100Z"), robe, 1);
    canvas.path("M87 100Q88 138 100 164").stroke(lining, 3);
    canvas.path("M104 100Q114 106 118 118M48 100Q42 126 40 150").stroke(trim.alpha(0.45), 1);
}

void figure(Canvas& canvas, const Element& e) {
    const Look& look = lookOf(e);
    const Color robe = e.color(look.female ? rgb(0xd2798f) : blue);
    // Maps the head's 100 by 100 box onto a square of 88 centred on the figure: x 50 lands on 80,
    // and the chin at 69 lands on 60.7, just above the robe's top at 62. It has a scope of its own
    // because it is used twice, before and after the body.
    const auto atHead = [&](auto draw) {
        const Canvas::Scope scope(canvas);
        canvas.fit({36, 0, 88, 88}, 100, 100);
        draw();
    };
    {
        const Canvas::Scope scope(canvas);
        // This space is a little larger than the figure itself, which leaves a margin around it.
        canvas.fit(e.box, 170, 264).translate({8, 1});
        softGlow(canvas, {10, 246, 144, 17}, black.alpha(0.5));
        atHead([&] { paintCoats(canvas, look.behind, look.hairColor, 0.6); });
        if (e.has("holds")) {
            const Canvas::Scope turned(canvas);
            // Slimmer than its icon, and turned upright in the hand.
            canvas.translate({25, 0}).scale(0.62, 1).translate({-25, 0}).rotate({25, 140}, -pi / 4 - 0.14);
            // The centre is 30 to the right of the hand and 30 above it, so the hand lies on the
            // box's diagonal. Turning by -45 degrees stands that diagonal upright, and the further
            // 0.14 radians leans it slightly to the left. The squeeze is also centred on x 25, so
            // the grip stays in the hand.
            paintEmblem(canvas, e.word("holds"), Box::around({25 + 30, 140 - 30}, 112, 112));
        }
        body(canvas, look, robe);
        atHead([&] { head(canvas, look, robe); });
    }
    if (e.caption.empty()) return;
    // The plaque hangs at the top right and grows downwards with the caption: a width of 40 and
    // three characters make it 112 tall.
    const double width = std::clamp(e.box.w * 0.2, 26.0, 44.0);
    plaque(canvas, {e.box.right() - width, e.box.y, width, width * (0.7 * characters(e.caption).size() + 0.7)},
           e.caption, robe.darker(0.5));
}

}  // namespace

Styles figureStyles() {
    return {{"portrait", portrait, "look round bare"}, {"figure", figure, "look holds"}};
}

}  // namespace paint
