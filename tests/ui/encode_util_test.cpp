/*
 * Checks how text conversions treat short limits and broken input, where a character must be
 * dropped whole or replaced.
 */
#include "ui/encode_util.h"

#include <gtest/gtest.h>

namespace bxxl {

TEST(EncodeUtil, ABoundedCopyLeavesRoomForTheTerminator) {
    // The limit counts the terminator. The two characters take six bytes, so 7 holds both, while 6
    // leaves five bytes, enough for one.
    EXPECT_EQ(EncodeUtil::UTF_8ToGB2312("江湖", 7), "江湖");
    EXPECT_EQ(EncodeUtil::UTF_8ToGB2312("江湖", 6), "江");
    EXPECT_EQ(EncodeUtil::GB2312ToUTF_8("江湖", 4), "江");
    EXPECT_EQ(EncodeUtil::UTF_8ToGB2312("江湖", 0), "");
}

TEST(EncodeUtil, WideTextBecomesUtf8) {
    std::string text = "old";
    // 0x110000 is one past the last Unicode character and becomes a question mark. The old content
    // is replaced.
    EncodeUtil::wstring_to_utf8(text, std::wstring(L"aé剑😀") + wchar_t{0x110000});
    EXPECT_EQ(text, "aé剑😀?");
}

TEST(EncodeUtil, MalformedUtf8BecomesSpaces) {
    // E4 B8 before z becomes one space, not two, and the z is kept.
    const std::vector<std::pair<std::string, std::wstring>> cases{{"aé剑😀", L"aé剑😀"},
                                                                  {"\xE4\xB8z", L" z"},
                                                                  {"\xE4剑", L"剑"},
                                                                  {"\x80z\xE4\xFF", L" z "},
                                                                  {"z\xE4\xB8", L"z "}};
    std::wstring wide;
    for (const auto& [text, expected] : cases) {
        EncodeUtil::utf8_to_wstring(wide, text);
        EXPECT_EQ(wide, expected);
    }
}

}  // namespace bxxl
