/*
 * Runs the painter as a separate program on small text tables, then checks its complaints, the
 * files it wrote and, through the engine, the pixels they show. paints() writes the table, starts
 * the program and keeps its error output in `errors`; its result tells whether the table was
 * accepted. Colours are checked by calling show() and then colorAt() on the scene.
 */
#include <cstdlib>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/sprite.h"
#include "engine/texture.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the painter on one table, into the folder that the engine loads from.
class Painter : public EngineFixture {
protected:
    bool paints(std::string_view table) {
        fs::create_directories(root / "art");
        writeFile(root / "art/t.txt", table);
        // The change of folder lets complaints name the table by its relative path, art/t.txt, and
        // puts the file `errors` into the root.
        const int status = std::system(
            fmt::format("cd '{}' && '{}' '{}' 2> errors", root.string(), BXXL_PAINTER, assets.string()).c_str());
        errors = readFile(root / "errors");
        // 0 and 1 are both regular results, 1 being a refused table. A crash or any other code
        // fails the test, whatever it expected.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << errors;
        return status == 0;
    }

    // Centred on 50,50, a picture of 100x100 covers 0 to 100 both ways, so places in the picture
    // and in the scene are the same.
    void show(const std::string& path) { add<Sprite>(scene(), path)->setPosition({50, 50}); }

    std::string errors;
};

TEST_F(Painter, ABadRowIsOneLineThatNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"b.png 10x10", "needs a path, a size and a style"},
        {"b.png 10x0 fill", "bad size"},
        {"../b.png 10x10 fill", "inside the assets"},
        {"b.png 10x10 buton", "unknown style 'buton'"},
        {"b.png 10x10 fill colour=red", "no option 'colour'"},
        {"b.png 10x10 fill color=reed", "unknown colour 'reed'"},
        {"b.png 10x10 text \"open", "not closed"},
        {"b.png 10x10 fill | 3 4x4 fill", "bad place"},
        {"b{1..3}.png 10x10 text {1,2}", "has 2 items"},
        {"b.plist 10x10 glow", "needs frames="},
        {"b.wav 1s tone 9", "bad note"},
        {"a.png 20x20 fill", "a.png is already given at art/t.txt:2"},
        {"a.plist 20x20 glow frames=1..2", "a.png is already given"},
    };
    for (const auto& [row, complaint] : cases) {
        EXPECT_FALSE(paints(fmt::format("# a comment\na.png 10x10 fill\n{}\n", row))) << row;
        EXPECT_THAT(errors, testing::AllOf(testing::StartsWith("art/t.txt:3: "), HasSubstr(complaint)));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

TEST_F(Painter, FamiliesGiveEachMemberItsSizeAndForm) {
    // Two numbers and a list of two sizes: 08 gets 30x20 and 09 gets 100x100. In the list of
    // endings the empty one gives the plain name, and `-` gives no file.
    ASSERT_TRUE(paints("F/n{08..09}[,-,_off].png {30x20,100x100} fill color=#ff0000\nF/back.jpg 96x64 landscape"))
        << errors;
    EXPECT_EQ(textures().get("F/n08.png")->size(), (Size{30, 20}));
    EXPECT_EQ(textures().get("F/back.jpg")->size(), (Size{96, 64}));
    EXPECT_FALSE(assetExists("F/n08-.png"));

    show("F/n09_off.png");
    const Color disabled = colorAt({50, 50});
    EXPECT_GT(disabled.r, 0);
    // The row asks for pure red, so equal red and green mean that the _off form has lost its
    // colour.
    EXPECT_EQ(disabled.r, disabled.g);
}

TEST_F(Painter, ARowGoesOnOverLinesAndPansAcrossAPanorama) {
    ASSERT_TRUE(
        paints("{a,b}.png 100x100 blank pan={0,100}\n| 0,0 200x100 fill color=#0000ff\n"
               "| 150,0 50x100 fill color=#ff0000"))
        << errors;
    // b.png has pan 100 and shows 100 to 200 of the panorama. Its x of 25 is 125 there, which is
    // blue, and its x of 75 is 175, within the red that starts at 150.
    show("b.png");
    EXPECT_EQ(colorAt({25, 50}), Colors::Blue);
    EXPECT_EQ(colorAt({75, 50}), Colors::Red);
}

TEST_F(Painter, OverlaysArePlacedWithYUp) {
    ASSERT_TRUE(
        paints("a.png 100x100 fill color=#0000ff | 0,0 20x20 fill color=#ff0000 | @80,80 10x10 fill color=#00ff00"));
    show("a.png");
    EXPECT_EQ(colorAt({10, 10}), Colors::Red);
    EXPECT_EQ(colorAt({10, 90}), Colors::Blue);
    // With @ the place is the centre, so the green square covers 75 to 85. Measured from its
    // corner it would start at 80 and miss 77.
    EXPECT_EQ(colorAt({77, 77}), Colors::Green);
}

TEST_F(Painter, TheEngineReadsASheet) {
    ASSERT_TRUE(paints("S/wait.plist 40x30 spinner frames=0..10 names=wait_%d.png")) << errors;
    const auto frames = spriteFrames().addSheet("S/wait.plist");
    ASSERT_EQ(frames.size(), 11U);
    EXPECT_NE(frames[0].rect, frames[1].rect);
    // The last of the 11 frames is number 10, so they are in numeric order; by name, wait_10 would
    // follow wait_1.
    EXPECT_EQ(spriteFrames().frame("wait_10.png").value().rect, frames.back().rect);
    EXPECT_EQ(frames.back().rect.size(), (Size{40, 30}));
}

TEST_F(Painter, PaintsOnlyWhatChangedAndAlwaysAlike) {
    const std::string kept = "kept.png 200x120 landscape | 0,0 80x40 button 开始\n";
    ASSERT_TRUE(paints(kept + "changed.png 10x10 fill\ngone.wav 0.1s tone 1"));
    EXPECT_THAT(readFile(assets / "gone.wav"), testing::StartsWith("RIFF"));
    const std::string first = readFile(assets / "kept.png");
    // A mark that any repainting would wipe out, which shows below that the unchanged row was
    // skipped.
    writeFile(assets / "kept.png", "untouched");

    ASSERT_TRUE(paints(kept + "changed.png 12x10 fill"));
    EXPECT_EQ(readFile(assets / "kept.png"), "untouched");
    EXPECT_EQ(textures().get("changed.png")->size(), (Size{12, 10}));
    // Its row is no longer in the table, so the file was removed.
    EXPECT_FALSE(fs::exists(assets / "gone.wav"));

    // A missing file is painted again although its row is unchanged, and comes out byte for byte
    // the same.
    fs::remove(assets / "kept.png");
    ASSERT_TRUE(paints(kept));
    EXPECT_EQ(readFile(assets / "kept.png"), first);
}

}  // namespace
}  // namespace engine
