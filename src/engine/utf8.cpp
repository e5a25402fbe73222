/*
 * Counts, trims and decodes UTF-8 text; decoding does not stop at a malformed byte but replaces it
 * and goes on with the next.
 */
#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

struct Decoded {
    char32_t character = ReplacementCharacter;
    size_t length = 1;
};

Decoded decodeFirst(std::string_view text) {
    constexpr std::array<char32_t, LongestCharacter + 1> SmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > LongestCharacter || length > text.size()) return {};

    // The number of leading ones is the length. E2 82 AC has three, so E2 keeps its low four bits,
    // 2; adding six bits per byte gives 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuationByte(byte)) return {};
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses values that a shorter form could hold, such as C0 80 for 0, which is below 0x80. The
    // default result takes one byte, so decoding resumes right after the lead.
    if (character < SmallestOfLength[length] || character > 0x10FFFF || surrogate) return {};
    return {character, length};
}

}  // namespace

size_t countCharacters(std::string_view text) {
    return text.size() - std::ranges::count_if(text, isContinuationByte);
}

std::string_view lastCharacter(std::string_view text) {
    return text.empty() ? text : text.substr(characterStart(text, text.size() - 1));
}

void popCharacter(std::string& text) {
    text.resize(text.size() - lastCharacter(text).size());
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Decoded first = decodeFirst(text);
        characters.push_back(first.character);
        text.remove_prefix(first.length);
    }
    return characters;
}

}  // namespace engine
