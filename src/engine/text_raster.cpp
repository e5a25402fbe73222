/*
 * Draws one line of text into a bitmap just large enough for it. Glyphs are placed along the
 * baseline, the raster is sized around them, and their coverage is stamped as plain values of 0 to
 * 255, which at the end become white pixels with alpha. An outlined line gets a second, widened
 * coverage that is laid in black under the white.
 */
#include "engine/text_raster.h"

#include <limits>

#include "engine/sdl/font.h"

namespace engine {
namespace {

// How far the baseline lies below the middle of a line, as a fraction of the font size.
constexpr float BaselineDrop = 0.35f;
constexpr uint32_t EdgeOpacity = 210;
constexpr int AlphaShift = 24;
constexpr uint32_t White = 0xFFFFFF;

struct PlacedGlyph {
    std::shared_ptr<const sdl::Glyph> glyph;
    int left;
    int top;
};

std::vector<PlacedGlyph> placeGlyphs(const TextLine& line, float fontSize, Size density, sdl::Font& font) {
    const Size em(fontSize * density.width, fontSize * density.height);
    // Counted down from the top of the line: at size 20 and density 1 the line is 24 high, so 12 +
    // 7 = 19.
    const auto baseline =
        static_cast<int>(std::lround(lineHeight(fontSize) / 2 * density.height + BaselineDrop * em.height));
    std::vector<PlacedGlyph> placed;
    float pen = 0;
    for (const char32_t character : line.characters) {
        // Text too long for a bitmap is cut, with two ems kept free for the last glyph.
        if (pen + 2 * em.width > MaxBitmapSide) break;
        const auto glyph = font.glyph(character, em);
        // A glyph without width only moves the pen. The pen is rounded for placing but not in
        // itself, so rounding errors do not add up.
        if (glyph->width > 0) {
            placed.push_back({glyph, static_cast<int>(std::lround(pen)) + glyph->left, baseline + glyph->top});
        }
        pen += font.advance(character) * em.width;
    }
    return placed;
}

// A transparent raster that just holds the glyphs and a margin.
LineRaster blankAround(const std::vector<PlacedGlyph>& glyphs, int margin) {
    // Needs at least one glyph: without any, these start values would remain and their difference
    // overflow.
    int left = std::numeric_limits<int>::max(), top = left;
    int right = std::numeric_limits<int>::min(), bottom = right;
    for (const auto& placed : glyphs) {
        left = std::min(left, placed.left - margin);
        top = std::min(top, placed.top - margin);
        right = std::max(right, placed.left + placed.glyph->width + margin);
        bottom = std::max(bottom, placed.top + placed.glyph->height + margin);
    }
    return {Bitmap(right - left, bottom - top), Point(left, top)};
}

// Raises each pixel of `coverage`, which holds plain values of 0 to 255, to the glyph's.
void stamp(Bitmap& coverage, const sdl::Glyph& glyph, int left, int top) {
    // Keeps the larger value rather than the sum, so overlaps stay within 255. The glyph must lie
    // wholly inside the bitmap.
    for (int y = 0; y < glyph.height; ++y) {
        const uint8_t* from = &glyph.coverage[static_cast<size_t>(y) * glyph.width];
        uint32_t* to = &coverage.pixels[static_cast<size_t>(top + y) * coverage.width + left];
        for (int x = 0; x < glyph.width; ++x) {
            if (from[x] > to[x]) to[x] = from[x];
        }
    }
}

Bitmap coverageOf(const std::vector<PlacedGlyph>& glyphs, const LineRaster& blank, int spread) {
    Bitmap coverage = blank.bitmap;
    for (const auto& placed : glyphs) {
        const int left = placed.left - static_cast<int>(blank.offset.x);
        const int top = placed.top - static_cast<int>(blank.offset.y);
        // A spread of 1 stamps each glyph nine times, up to one pixel every way; the margin given
        // to blankAround must be at least as large.
        for (int dy = -spread; dy <= spread; ++dy) {
            for (int dx = -spread; dx <= spread; ++dx) stamp(coverage, *placed.glyph, left + dx, top + dy);
        }
    }
    return coverage;
}

uint32_t whiteOverBlack(uint32_t white, uint32_t black) {
    // White 128 over black 210 gives alpha 128 + 104 = 232 and grey 128 * 255 / 232 = 140, copied
    // into all three colour channels. An alpha of 0 returns early, as it would divide by zero.
    const uint32_t alpha = white + black * (255 - white) / 255;
    return alpha == 0 ? 0 : alpha << AlphaShift | (white * 255 / alpha) * 0x010101;
}

}  // namespace

LineRaster rasterize(const TextLine& line, float fontSize, Size density, bool outlined, bool bold) {
    const auto glyphs = placeGlyphs(line, usableFontSize(fontSize), density,
                                    sdl::font(bold ? sdl::Weight::Bold : sdl::Weight::Regular));
    if (glyphs.empty()) return {};
    const int edgeWidth = outlined ? std::max(1, static_cast<int>(density.height)) : 0;
    LineRaster raster = blankAround(glyphs, edgeWidth);

    const Bitmap text = coverageOf(glyphs, raster, 0);
    const Bitmap edge = outlined ? coverageOf(glyphs, raster, edgeWidth) : Bitmap();
    for (size_t i = 0; i < text.pixels.size(); ++i) {
        raster.bitmap.pixels[i] = outlined ? whiteOverBlack(text.pixels[i], edge.pixels[i] * EdgeOpacity / 255)
                                           : text.pixels[i] << AlphaShift | White;
    }
    return raster;
}

}  // namespace engine
