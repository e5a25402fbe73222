/*
 * Follows text from bytes to pixels: cutting and decoding UTF-8, breaking lines, measuring, and
 * drawing on a real surface. The first two tests call functions directly, while the others put
 * labels in the fixture's scene and judge most of them by a capture of the screen. inkBounds and
 * totalInk take in the whole screen, so a test that uses them must show nothing else that would
 * count.
 */
#include "engine/label.h"
#include "engine/text_layout.h"
#include "engine/texture.h"
#include "engine/utf8.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using EngineText = EngineFixture;

// The rectangle around everything that is not black, in design units.
Rect inkBounds() {
    const Bitmap shot = director().capture();
    int left = shot.width, right = 0, top = shot.height, bottom = 0;
    for (int i = 0; const uint32_t pixel : shot.pixels) {
        if ((pixel & 0xFFFFFF) != 0) {
            left = std::min(left, i % shot.width);
            right = std::max(right, i % shot.width + 1);
            top = std::min(top, i / shot.width);
            // Pixels come row by row from the top, so the latest inked row is the lowest so far
            // and needs no max.
            bottom = i / shot.width + 1;
        }
        ++i;
    }
    const double unitX = double{DesignSize.width} / shot.width;
    const double unitY = double{DesignSize.height} / shot.height;
    // Capture rows count downwards but design y upwards, so the bottom row is flipped to become y:
    // ink in rows 308 to 331 of a capture 640 high, at one unit a pixel, gives y 308 and height
    // 24.
    return {left * unitX, (shot.height - bottom) * unitY, (right - left) * unitX, (bottom - top) * unitY};
}

// How much white the screen shows, all pixels together.
double totalInk() {
    double ink = 0;
    for (const uint32_t pixel : director().capture().pixels) ink += pixel & 0xFF;
    return ink;
}

TEST(Utf8, CutsCountsAndDecodesWholeCharacters) {
    // The characters take 1, 3 and 4 bytes, so a limit of 7 would split the last one and drops it
    // whole.
    EXPECT_EQ(cutUtf8("a剑😀", 7), "a剑");
    EXPECT_EQ(cutUtf8("a剑😀", 8), "a剑😀");
    EXPECT_EQ(cutUtf8("剑", 2), "");
    EXPECT_EQ(countCharacters("a剑😀"), 3u);
    EXPECT_EQ(lastCharacter("a剑😀"), "😀");
    // Each bad byte gives its own U+FFFD: two for the sequence that z breaks off, two for the
    // overlong C0 80.
    EXPECT_EQ(decodeUtf8("剑\xE4\xB8z\xC0\x80"), U"剑\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(TextLayout, BreaksBetweenChineseCharactersAndWordsButNotBeforePunctuation) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    };
    // At size 20 three characters fill a width of 60. A comma may not begin a line and an opening
    // bracket may not end one, so a character or the bracket moves down. Width 0 breaks at
    // newlines alone, and a line takes at least one character however narrow it is.
    const std::vector<Case> cases{
        {"一二三四五", 60, {U"一二三", U"四五"}}, {"一二三，四", 60, {U"一二", U"三，四"}},
        {"一二（三）", 60, {U"一二", U"（三）"}}, {"hello world", 80, {U"hello", U"world"}},
        {"银两12345", 80, {U"银两", U"12345"}},   {"一\r\n\n二\n", 0, {U"一", U"", U"二", U""}},
        {"一ab", 1, {U"一", U"a", U"b"}},
    };
    for (const Case& test : cases) {
        std::vector<std::u32string> lines;
        for (const TextLine& line : breakIntoLines(test.text, 20, test.width)) lines.push_back(line.characters);
        EXPECT_EQ(lines, test.lines) << test.text;
    }
    const Size free = Label::measure("金创药 x5", 22);
    EXPECT_EQ(Label::measure("金创药 x5", 22, free.width), free);
}

TEST_F(EngineText, IsDrawnWhereItWasMeasuredOnAnySurface) {
    for (const auto& [width, height] : {std::pair(960, 640), std::pair(1280, 720)}) {
        reopen(width, height);
        const auto label = add<Label>(scene(), "一", 20);
        label->setPosition({480, 320});
        director().render();
        // Ten characters of 20 make 200 by 24 around (480, 320), hence the corner at (380, 308).
        label->setText("国国国国国国国国国国");
        EXPECT_EQ(label->bounds(), Rect(380, 308, 200, 24));
        EXPECT_LT((inkBounds().center() - label->position()).length(), 2);
        EXPECT_NEAR(inkBounds().width, 196, 3);

        label->setBox({300, 100}, Align::Right, VAlign::Bottom);
        textures().reloadAll();
        EXPECT_NEAR(inkBounds().right(), label->bounds().right(), 4);
        EXPECT_NEAR(inkBounds().y, label->bounds().y, 4);

        // Three characters fit into 60, so ten need four lines, and a height of 50 holds two lines
        // of 24.
        label->setBox({60, 50});
        EXPECT_NEAR(inkBounds().height, 2 * 24, 8) << "two of the four lines fit";
    }
}

TEST_F(EngineText, ThatIsHugeMalformedOrSenselesslySizedIsHarmless) {
    for (const float bad : {0.f, -5.f, NAN, INFINITY, 1e30f}) {
        add<Label>(scene(), "剑\xFF\xE4", bad)->setOutlined(true);
        // The length of 10 is given because the NUL after the first letter would otherwise end the
        // string there.
        const auto boxed = add<Label>(scene(), std::string("a\0\x1B剑\xF4\x8F\xBF\xBF", 10), 20);
        boxed->setBox({bad, bad}, Align::Center, VAlign::Center);
        EXPECT_TRUE(std::isfinite(boxed->size().width + boxed->size().height));
    }
    const std::string huge(50'000, 'w');
    add<Label>(scene(), huge, 20)->setAnchor(Anchor::BottomLeft);
    add<Label>(scene(), huge, 20)->setBox({900, 0});
    EXPECT_FALSE(inkBounds().empty());
    EXPECT_EQ(Label::measure("剑", NAN), Size());
}

TEST_F(EngineText, AFaceWhoseNameEndsInBoldIsDrawnInTheBoldWeightAndAnyOtherInTheRegularOne) {
    const auto label = add<Label>(scene(), "国风剑侠", 30);
    label->setPosition({480, 320});
    EXPECT_EQ(label->face(), "Verdana");
    const double regular = totalInk();
    for (const auto& [face, bold] : {std::pair{"Verdana-Bold", true}, std::pair{"Arial", false},
                                     std::pair{"Arial-Bold", true}, std::pair{"Verdana-bold", false}}) {
        label->setFace(face);
        EXPECT_EQ(label->face(), face);
        EXPECT_EQ(label->bold(), bold) << face;
        if (bold) {
            EXPECT_GT(totalInk(), regular * 1.1) << face;
        } else {
            // Exact equality holds because the face's name decides the weight and nothing else
            // about the picture; the ending is matched with its capital B.
            EXPECT_EQ(totalInk(), regular) << face;
        }
    }
    EXPECT_EQ(Label::measure("国", 30, 0, true).height, Label::measure("国", 30).height);
}

}  // namespace
}  // namespace engine
