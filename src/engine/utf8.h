#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// At most `maxBytes` of the text, cut at a whole character.
std::string cutUtf8(std::string_view text, size_t maxBytes);
// The bytes that are not continuation bytes.
size_t countCharacters(std::string_view text);
// Empty for an empty text.
std::string_view lastCharacter(std::string_view text);
void popCharacter(std::string& text);
// Each byte that is not part of a well-formed character becomes ReplacementCharacter.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
