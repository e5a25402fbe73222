/*
 * Breaks text into lines for a given font size and width. The text is decoded, stripped of control
 * characters and split at line feeds; each paragraph then gives off one line after another, with
 * its measured width, until nothing is left. Sizes pass through usableFontSize first, and a size
 * of 0 gives no lines at all.
 */
#include "engine/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/font.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float LargestFontSize = 256;
constexpr float LineSpacing = 1.2f;
// Keeps a text in one line when its box was made from its own measured width.
constexpr float WidthTolerance = 0.01f;

constexpr char32_t FirstIdeographic = 0x2E80;
constexpr std::u32string_view NeverBeginsLine = U"，。、；：？！）》」』】”’…,.;:?!)]% ";
constexpr std::u32string_view NeverEndsLine = U"（《「『【“‘([";

// Latin words stay whole: "ab cd" may break only after the space. From FirstIdeographic on,
// characters may part anywhere, unless closing punctuation would begin a line or an opening
// bracket end one.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (before != U' ' && before < FirstIdeographic && after < FirstIdeographic) return false;
    return NeverBeginsLine.find(after) == NeverBeginsLine.npos && NeverEndsLine.find(before) == NeverEndsLine.npos;
}

float widthOf(std::u32string_view characters, float fontSize, sdl::Font& font) {
    float ems = 0;
    for (const char32_t character : characters) ems += font.advance(character);
    return ems * fontSize;
}

// How many characters go on the first line: at least one.
size_t firstLineLength(std::u32string_view paragraph, float fontSize, float width, sdl::Font& font) {
    size_t fitting = 0;
    for (float ems = 0; fitting < paragraph.size(); ++fitting) {
        ems += font.advance(paragraph[fitting]);
        if (ems * fontSize > width + WidthTolerance) break;
    }
    // A space that no longer fits marks a break by itself, as appendParagraph strips it from the
    // next line.
    if (fitting == paragraph.size() || (fitting > 0 && paragraph[fitting] == U' ')) return fitting;
    for (size_t length = fitting; length > 0; --length) {
        if (mayBreakBetween(paragraph[length - 1], paragraph[length])) return length;
    }
    // A word wider than the line is cut where it stops fitting. At least one character is taken,
    // or appendParagraph would loop forever.
    return std::max<size_t>(fitting, 1);
}

void appendParagraph(std::u32string_view paragraph, float fontSize, float width, sdl::Font& font,
                     std::vector<TextLine>& lines) {
    // Runs at least once, so an empty paragraph still makes an empty line.
    do {
        const size_t length = width > 0 ? firstLineLength(paragraph, fontSize, width, font) : paragraph.size();
        auto line = paragraph.substr(0, length);
        paragraph.remove_prefix(length);
        // The spaces at a break belong to neither line.
        if (!paragraph.empty()) line = line.substr(0, line.find_last_not_of(U' ') + 1);
        while (paragraph.starts_with(U' ')) paragraph.remove_prefix(1);
        lines.push_back({std::u32string(line), widthOf(line, fontSize, font)});
    } while (!paragraph.empty());
}

std::u32string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace(characters, U'\t', U' ');
    // Drops "\r" as well, so "\r\n" ends one line.
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

}  // namespace

float usableFontSize(float fontSize) {
    // NaN fails the comparison too and gives 0.
    return fontSize >= 1 ? std::min(fontSize, LargestFontSize) : 0;
}

float lineHeight(float fontSize) {
    return std::round(usableFontSize(fontSize) * LineSpacing);
}

std::vector<TextLine> breakIntoLines(std::string_view text, float fontSize, float width, bool bold) {
    fontSize = usableFontSize(fontSize);
    std::vector<TextLine> lines;
    if (fontSize == 0) return lines;

    const std::u32string characters = printable(text);
    // The end itself is a valid start: "a\n" gives "a" and an empty line.
    for (size_t start = 0; start <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', start), characters.size());
        appendParagraph(std::u32string_view(characters).substr(start, end - start), fontSize, width,
                        sdl::font(bold ? sdl::Weight::Bold : sdl::Weight::Regular), lines);
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
