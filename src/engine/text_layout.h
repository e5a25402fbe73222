#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string characters;
    float width = 0;
};

// The size that text is really set in: 0, which shows nothing, for a senseless one, and never huge.
float usableFontSize(float fontSize);
float lineHeight(float fontSize);

// Breaks the text at its line ends and, unless the width is 0, wherever a line would grow wider.
std::vector<TextLine> breakIntoLines(std::string_view text, float fontSize, float width, bool bold = false);

}  // namespace engine
