#pragma once

#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/sdl/handle.h"

struct _TTF_Font;

namespace engine::sdl {

// The ink of one character: 0 to 255 for each pixel, placed from the pen on the baseline with y down.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

enum class Weight { Regular, Bold };

// One weight of the one family. Without its file, characters have a plausible width and no ink.
class Font {
public:
    static constexpr const char* RegularFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
    static constexpr const char* BoldFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";

    explicit Font(Weight weight);

    // Throws Error if the file could not be opened.
    void require() const;
    // How far the pen moves, as a fraction of the font size.
    float advance(char32_t character);
    // `em` is the font size in pixels, on each axis.
    std::shared_ptr<const Glyph> glyph(char32_t character, Size em);

private:
    using Resolution = std::pair<unsigned, unsigned>;

    Glyph render(char32_t character, Resolution resolution);

    const char* file_;
    // Changing a font's size empties the library's caches, so measuring has a font of its own.
    Handle<_TTF_Font> measuring_ = noHandle<_TTF_Font>();
    Handle<_TTF_Font> drawing_ = noHandle<_TTF_Font>();
    Resolution resolution_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::pair<char32_t, Resolution>, std::shared_ptr<const Glyph>> glyphs_;
    size_t glyphBytes_ = 0;
};

Font& font(Weight weight);

}  // namespace engine::sdl
