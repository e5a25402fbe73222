/*
 * Limits text to a buffer size and converts between UTF-8 and wide strings. The two functions
 * named after GB2312 change no encoding: both end in the same cut of UTF-8 text. The wide
 * conversions clear their output first and replace what they cannot convert, with a question mark
 * when encoding and a space when decoding, instead of reporting an error.
 */
#include "ui/encode_util.h"

#include <bit>

#include "engine/utf8.h"

namespace bxxl {
namespace {

constexpr uint32_t LastCodePoint = 0x10FFFF;
constexpr int BitsPerContinuation = 6;
constexpr uint32_t ContinuationMark = 0x80;
constexpr uint32_t ContinuationBits = 0x3F;
constexpr int LongestCharacter = 4;

void appendCharacter(std::string& out, uint32_t codePoint) {
    if (codePoint < 0x80) return out.push_back(static_cast<char>(codePoint));
    int continuations = codePoint < 0x800 ? 1 : codePoint <= 0xFFFF ? 2 : 3;
    // Shifting leaves the lead byte's mark in the low eight bits, C0, E0 or F0 for one to three
    // continuations, and the cast drops the rest. U+4E2D takes two and becomes E4 B8 AD.
    const uint32_t leadMark = 0xFF80 >> continuations;
    out.push_back(static_cast<char>(leadMark | codePoint >> (BitsPerContinuation * continuations)));
    while (continuations-- > 0) {
        const uint32_t bits = codePoint >> (BitsPerContinuation * continuations) & ContinuationBits;
        out.push_back(static_cast<char>(ContinuationMark | bits));
    }
}

}  // namespace

EncodeUtil& EncodeUtil::sharedEncode() {
    static EncodeUtil shared;
    return shared;
}

std::string EncodeUtil::UTF_8ToGB2312(std::string_view text, size_t bufferSize) {
    // One byte of the buffer is set aside, so a size of 10 keeps at most 9 bytes. Zero is handled
    // apart because subtracting from it would wrap around to a huge limit.
    return bufferSize == 0 ? std::string() : engine::cutUtf8(text, bufferSize - 1);
}

std::string EncodeUtil::GB2312ToUTF_8(std::string_view text, size_t bufferSize) {
    return UTF_8ToGB2312(text, bufferSize);
}

void EncodeUtil::wstring_to_utf8(std::string& out, const std::wstring& in) {
    out.clear();
    for (const wchar_t character : in) {
        const auto codePoint = static_cast<uint32_t>(character);
        // A negative wchar_t becomes a huge unsigned number and so ends up as a question mark too.
        appendCharacter(out, codePoint > LastCodePoint ? '?' : codePoint);
    }
}

void EncodeUtil::utf8_to_wstring(std::wstring& out, const std::string& in) {
    out.clear();
    int expected = 0;
    uint32_t codePoint = 0;
    for (const unsigned char byte : in) {
        // The count tells the bytes apart: none for ASCII, one for a continuation, two to four for
        // the lead of a longer character.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 0) {
            // An ASCII byte in the middle of a character ends it; the unfinished part becomes one
            // space and the byte itself is kept.
            if (std::exchange(expected, 0) > 0) out.push_back(L' ');
            out.push_back(byte);
        } else if (leadingOnes == 1 && expected > 0) {
            codePoint = codePoint << BitsPerContinuation | (byte & ContinuationBits);
            if (--expected == 0) out.push_back(static_cast<wchar_t>(codePoint));
        } else if (leadingOnes == 1 || leadingOnes > LongestCharacter) {
            // A continuation without a lead, or a byte with more than four leading ones, also
            // discards any character begun before it.
            expected = 0;
            out.push_back(L' ');
        } else {
            expected = leadingOnes - 1;
            // The mask strips the length mark: E4 has three leading ones, so 4 remains and two
            // more bytes are expected.
            codePoint = byte & (0x7F >> leadingOnes);
        }
    }
    // Text that breaks off within a character ends in a space.
    if (expected > 0) out.push_back(L' ');
}

}  // namespace bxxl
