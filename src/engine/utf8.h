#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

inline constexpr size_t LongestCharacter = 4;

// Where the character that holds this byte begins.
constexpr size_t characterStart(std::string_view text, size_t at) {
    for (size_t steps = 1; steps < LongestCharacter && at > 0 && isContinuationByte(text[at]); ++steps) --at;
    return at;
}

// At most `maxBytes` of the text, cut at a whole character. Inline, because the protocol links without the engine.
inline std::string cutUtf8(std::string_view text, size_t maxBytes) {
    return std::string(text.size() <= maxBytes ? text : text.substr(0, characterStart(text, maxBytes)));
}

// The bytes that are not continuation bytes.
size_t countCharacters(std::string_view text);
// Empty for an empty text.
std::string_view lastCharacter(std::string_view text);
void popCharacter(std::string& text);
// Each byte that is not part of a well-formed character becomes ReplacementCharacter.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
