#pragma once

#include <string>
#include <string_view>

namespace bxxl {

// Bounded copies of received text, and conversions between UTF-8 and wide strings.
class EncodeUtil {
public:
    static EncodeUtil& sharedEncode();

    // All text is UTF-8, so neither converts. Both give what a buffer of `bufferSize` bytes would hold besides its
    // terminator, cut at a whole character.
    static std::string UTF_8ToGB2312(std::string_view text, size_t bufferSize);
    static std::string GB2312ToUTF_8(std::string_view text, size_t bufferSize);

    // A value that is no code point becomes "?".
    static void wstring_to_utf8(std::string& out, const std::wstring& in);
    // Stray bytes and unfinished characters become spaces, except a character cut short by the start of another.
    static void utf8_to_wstring(std::wstring& out, const std::string& in);
};

}  // namespace bxxl
