#include "engine/sdl/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/instance.h"

namespace engine::sdl {
namespace {

// Large enough for whole-pixel advances to be exact fractions.
constexpr int MeasuringSize = 1000;
// Glyphs are drawn at one size in points and sized by resolution, which may differ per axis and gives quarter pixels.
constexpr int DrawingPoints = 18;
constexpr float DpiPerPixel = 72.f / DrawingPoints;
constexpr float LargestEm = 1024;
constexpr size_t GlyphCacheBytes = 8 << 20;
constexpr char32_t FirstWideCharacter = 0x2E80;

Handle<TTF_Font> openFont(const char* file, int size, int hinting) {
    Handle<TTF_Font> font(TTF_OpenFont(file, size), TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), hinting);
    return font;
}

unsigned dpiFor(float pixels) {
    return static_cast<unsigned>(std::lround(std::clamp(pixels, 1.f, LargestEm) * DpiPerPixel));
}

// Copies the rows that have ink out of an 8-bit surface.
Glyph inkOf(const SDL_Surface& surface, int left, int top) {
    const auto row = [&](int y) {
        return std::span(static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch, surface.w);
    };
    const auto isBlank = [&](int y) { return std::ranges::all_of(row(y), [](uint8_t ink) { return ink == 0; }); };
    int first = 0;
    int end = surface.h;
    while (first < end && isBlank(first)) ++first;
    while (first < end && isBlank(end - 1)) --end;
    if (first == end) return {};

    Glyph glyph{left, top + first, surface.w, end - first};
    for (int y = first; y < end; ++y) glyph.coverage.insert(glyph.coverage.end(), row(y).begin(), row(y).end());
    return glyph;
}

}  // namespace

Font::Font(Weight weight) : file_(weight == Weight::Bold ? BoldFile : RegularFile) {
    if (TTF_Init() == 0) measuring_ = openFont(file_, MeasuringSize, TTF_HINTING_NONE);
}

void Font::require() const {
    if (!measuring_) throw Error(fmt::format("Cannot open the font {} (package fonts-lxgw-wenkai).", file_));
}

float Font::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character, character < FirstWideCharacter ? 0.5f : 1.f);
    int units = 0;
    if (isNew && measuring_ &&
        TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &units) == 0) {
        entry->second = static_cast<float>(units) / MeasuringSize;
    }
    return entry->second;
}

std::shared_ptr<const Glyph> Font::glyph(char32_t character, Size em) {
    if (glyphBytes_ > GlyphCacheBytes) {
        glyphs_.clear();
        glyphBytes_ = 0;
    }
    const Resolution resolution{dpiFor(em.width), dpiFor(em.height)};
    auto& glyph = glyphs_[{character, resolution}];
    if (!glyph) {
        glyph = std::make_shared<Glyph>(render(character, resolution));
        glyphBytes_ += sizeof(Glyph) + glyph->coverage.size();
    }
    return glyph;
}

Glyph Font::render(char32_t character, Resolution resolution) {
    if (!drawing_ && measuring_) drawing_ = openFont(file_, DrawingPoints, TTF_HINTING_LIGHT);
    TTF_Font* font = drawing_.get();
    if (!font) return {};
    if (std::exchange(resolution_, resolution) != resolution) {
        TTF_SetFontSizeDPI(font, DrawingPoints, resolution.first, resolution.second);
    }

    int inkLeft = 0;
    int inkAscent = 0;
    TTF_GlyphMetrics32(font, character, &inkLeft, nullptr, nullptr, &inkAscent, nullptr);
    // A shaded surface's palette index is the coverage. It grows to hold ink left of the pen or above the ascent.
    const Handle<SDL_Surface> surface(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
                                      SDL_FreeSurface);
    return surface ? inkOf(*surface, std::min(inkLeft, 0), -std::max(inkAscent, TTF_FontAscent(font))) : Glyph();
}

namespace {

// Each weight is the process's one object of a type of its own.
template <Weight W>
struct WeightedFont : Font {
    WeightedFont() : Font(W) {}
};

}  // namespace

Font& font(Weight weight) {
    if (weight == Weight::Bold) return instance<WeightedFont<Weight::Bold>>();
    return instance<WeightedFont<Weight::Regular>>();
}

}  // namespace engine::sdl
