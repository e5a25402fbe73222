/*
 * Checks drawing by reading back single pixels, and the stores that keep pictures and sprite
 * frames. Each test paints small pictures into the assets folder, builds nodes from them and asks
 * for the colour at a point of the scene. Textures are shared through a store, sheets add named
 * frames that point to them, and files that cannot be used are logged and listed as missing. The
 * pictures have plain colours, so one pixel tells which part was drawn.
 */
#include <gmock/gmock.h>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using EngineDrawing = EngineFixture;
using EnginePictures = EngineFixture;

TEST_F(EngineDrawing, NestedClipsIntersectAndSpareLaterNodesOnAnySurface) {
    // The two surfaces differ in shape, 3:2 and 16:9, so a clip that was not converted to the
    // surface's own pixels would miss on one of them.
    for (const auto& [width, height] : {std::pair(960, 640), std::pair(1280, 720)}) {
        reopen(width, height);
        const auto outer = add<ColorLayer>(scene(), Colors::Blue);
        outer->setClip(Rect(100, 100, 200, 200));
        const auto inner = add<ColorLayer>(*outer, Colors::Red);
        inner->setPosition({200, 200});
        // In the scene this clip reaches from 200 to 700, but the outer one ends at 300, which
        // leaves 100 by 100.
        inner->setClip(Rect(0, 0, 500, 500));
        // Added after the clipped nodes and lying outside their clip: it vanishes if the clip is
        // not lifted again.
        add<ColorLayer>(scene(), Colors::Green, 255, Size(50, 50));

        EXPECT_EQ(inner->worldClip(), Rect(200, 200, 100, 100));
        const std::vector<std::pair<Point, Color>> expected{{{99, 150}, Colors::Black},  {{101, 101}, Colors::Blue},
                                                            {{150, 99}, Colors::Black},  {{299, 299}, Colors::Red},
                                                            {{301, 250}, Colors::Black}, {{250, 301}, Colors::Black},
                                                            {{25, 25}, Colors::Green}};
        for (const auto& [at, color] : expected) EXPECT_EQ(colorAt(at), color) << width << ": " << at.x << "," << at.y;
    }
}

TEST_F(EngineDrawing, OpacityIsInheritedAndANegativeZOrderLiesBehindTheParent) {
    paint("white.png", {20, 20}, Colors::White);
    const auto parent = add<ColorLayer>(scene(), Colors::Red, 255, Size(10, 10));
    const auto sprite = make<Sprite>("white.png");
    sprite->setAnchor(Anchor::BottomLeft);
    sprite->setColor(Colors::Green);
    // The sprite is twice as wide as its parent, so (5, 5) shows which of them is in front and
    // (15, 15) shows the sprite alone.
    parent->addChild(sprite, -1);
    EXPECT_EQ(colorAt({5, 5}), Colors::Red);
    EXPECT_EQ(colorAt({15, 15}), Colors::Green);
    parent->setOpacity(128);
    // The sprite's own opacity is untouched; the parent's 128 of 255 halves its green over black.
    EXPECT_NEAR(colorAt({15, 15}).g, 128, 2);
}

TEST_F(EngineDrawing, ASpriteFlipsTurnsAndShowsAPartOfItsPicture) {
    paint("halves.png", {40, 40}, Colors::Red, Colors::Blue);
    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        // Where red lies as seen from the sprite's centre; blue is expected at the opposite point.
        Point redSide;
    };
    const std::vector<Case> cases{
        {"plain", [](Sprite&) {}, {-10, 0}},
        {"flipped", [](Sprite& sprite) { sprite.setFlip(true); }, {10, 0}},
        {"mirrored", [](Sprite& sprite) { sprite.setScale(-2, 1); }, {30, 0}},
        {"turned", [](Sprite& sprite) { sprite.setRotation(90); }, {0, 10}},
        {"part",
         [](Sprite& sprite) {
             // Columns 10 to 30 are shown, red up to 20, so red covers the ten units left of the
             // centre.
             sprite.setTextureRect({10, 0, 20, 40});
         },
         {-5, 0}},
    };
    for (const Case& test : cases) {
        scene().removeAllChildren();
        const auto sprite = add<Sprite>(scene(), "halves.png");
        sprite->setPosition({100, 100});
        test.change(*sprite);
        EXPECT_GT(colorAt(sprite->position() + test.redSide).r, 250) << test.name;
        EXPECT_GT(colorAt(sprite->position() - test.redSide).b, 250) << test.name;
    }
}

TEST_F(EngineDrawing, SenselessGeometryDrawsNothingAmiss) {
    paint("red.png", {20, 20}, Colors::Red);
    // Sizes that are no number, endless, huge or zero must neither crash nor flood the scene. The
    // nodes sit at the origin, far from the centre that is read below.
    for (const float bad : {NAN, INFINITY, -INFINITY, 1e30f, 0.f}) {
        add<Sprite>(scene(), "red.png")->setScale(bad, 0.5);
        add<Sprite>(scene(), "red.png")->setRotation(bad);
        add<Sprite>(scene(), "red.png")->setTextureRect({0, 0, bad, 20});
        add<ColorLayer>(scene(), Colors::Red, 255, Size(bad, 20))->setClip(Rect(bad, 0, bad, bad));
        add<ColorLayer>(scene(), Colors::Red, 255, Size(bad, 20));
    }
    EXPECT_EQ(colorAt({480, 320}), Colors::Black);
}

TEST_F(EnginePictures, AreSharedPurgedWhenUnusedAndSurviveALostSurface) {
    paint("shown.png", {20, 20}, Colors::Red);
    paint("idle.png", {20, 20}, Colors::Blue);
    const auto sprite = add<Sprite>(scene(), "shown.png");
    // The store is the one owner of this picture, as the pointer returned is dropped at once. The
    // other picture is kept by its sprite.
    const std::weak_ptr idle = textures().get("idle.png");
    textures().removeUnused();
    EXPECT_TRUE(idle.expired());
    EXPECT_EQ(textures().get("shown.png"), sprite->texture());

    director().render();
    // The sprite keeps its texture object throughout, so reloading has to refill that very object
    // and not just the store.
    textures().removeAll();
    textures().reloadAll();
    EXPECT_EQ(colorAt({5, 5}), Colors::Red);
}

TEST_F(EnginePictures, ThatAreMissingDamagedOrOutsideAreLoggedOnceAndDrawNothing) {
    // Lands beside the assets folder: a good picture, which makes its place the sole reason to
    // refuse it.
    paint("../secret.png", {20, 20}, Colors::Red);
    const std::string whole = readFile(root / "secret.png");
    writeFile(assets / "garbage.png", "not a picture");
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the header is whole but the
    // pixels are not.
    writeFile(assets / "cut.png", whole.substr(0, 45));
    const std::vector<std::string> paths{"absent.png",         "garbage.png",       "../secret.png",
                                         "a/../../secret.png", root / "secret.png", "cut.png"};
    for (const auto& path : paths) {
        add<Sprite>(scene(), path);
        // The second sprite asks for the same bad path again and must add neither a log line nor
        // an entry to the list.
        add<Sprite>(scene(), path);
    }
    director().render();
    EXPECT_EQ(colorAt({5, 5}), Colors::Black);
    EXPECT_EQ(textures().missing(), paths);
    EXPECT_EQ(logged.size(), paths.size());
    EXPECT_THAT(logged.back(), HasSubstr("\"cut.png\" is damaged"));
}

TEST_F(EnginePictures, AJpegTellsItsSizeAfterItsOtherSegments) {
    using namespace std::string_view_literals;
    // The file has no picture data, so the size has to come from the header alone. The sv suffix
    // keeps the zero bytes.
    writeFile(assets / "map.jpg", "\xFF\xD8\xFF\xE0\x00\x04--\xFF\xC4\x00\x03-\xFF\xC2\x00\x11\x08\x02\x80\x03\xC0"sv);
    EXPECT_EQ(Sprite("map.jpg").size(), Size(960, 640));
}

TEST_F(EnginePictures, AnAnimationKeepsItsFramesWhenAnotherSheetTakesTheirNames) {
    for (const std::string name : {"water", "bird"}) {
        paint("sheets/" + name + ".png", {40, 20}, name == "water" ? Colors::Blue : Colors::Red, Colors::Green);
        writeFile(assets / "sheets" / (name + ".plist"), R"(<plist><dict><key>frames</key><dict>
            <key>10.png</key><dict><key>frame</key><string>{{20,0},{20,20}}</string></dict>
            <key>2.png</key><dict><key>textureRect</key><string>{{0, 0}, {20, 20}}</string></dict>
            </dict></dict></plist>)");
    }
    add<Sprite>(scene())->runAction(act::forever(act::animate(spriteFrames().addSheet("sheets/water.plist"), 0.5)));
    spriteFrames().addSheet("sheets/bird.plist");
    // By now the shared names belong to the bird sheet, so removing the water sheet must leave
    // them in place.
    spriteFrames().removeSheet("sheets/water.plist");
    EXPECT_EQ(spriteFrames().frame("2.png").value().texture->path(), "sheets/bird.png");
    spriteFrames().removeUnused();
    textures().removeUnused();
    // No one uses the bird's frames, so they go, while the running animation keeps the water
    // picture alive by itself.
    EXPECT_FALSE(spriteFrames().frame("2.png"));

    // Reads the middle of each half-second frame, at 0.25, 0.75 and 1.25 seconds; the third is
    // blue again because the animation has started over.
    for (const Color color : {Colors::Blue, Colors::Green, Colors::Blue}) {
        runFor(0.25);
        EXPECT_EQ(colorAt({5, 5}), color);
        runFor(0.25);
    }
    writeFile(assets / "broken.plist", "<plist><dict>");
    EXPECT_TRUE(spriteFrames().addSheet("broken.plist").empty());
    EXPECT_THAT(textures().missing(), ElementsAre("broken.plist"));
}

}  // namespace
}  // namespace engine
