#include "protocol/streams.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "protocol/wire.h"
#include "tests/support/hex_bytes.h"

namespace bxxl {
namespace {

// A writer with only this much room left.
void fillUpTo(COutputStream& out, int bytesFree) {
    const Bytes filler(out.bytesFree() - bytesFree);
    ASSERT_TRUE(out.WriteData(filler.data(), static_cast<int>(filler.size())));
}

TEST(Streams, IntegersAreBigEndianAndKeepTheirSign) {
    const Bytes bytes = hexBytes("fe ff 8001 fffffffe 0102030405060708");
    EXPECT_EQ(toBytes(int8_t{-2}, uint8_t{255}, int16_t{-32767}, -2, int64_t{0x0102030405060708}), bytes);

    CInputStream in(bytes);
    EXPECT_EQ(read<int8_t>(in), -2);
    EXPECT_EQ(read<uint8_t>(in), 255);
    EXPECT_EQ(read<int16_t>(in), -32767);
    EXPECT_EQ(read<int32_t>(in), -2);
    EXPECT_EQ(read<int64_t>(in), 0x0102030405060708);
}

TEST(Streams, AShortReadLeavesTargetAndPositionAlone) {
    const Bytes bytes = hexBytes("010203");
    CInputStream in(bytes);
    int32_t value = 7;
    in >> value;
    EXPECT_FALSE(in.ReadData(&value, 4));
    EXPECT_FALSE(in.ReadData(&value, -1));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(read<int16_t>(in), 0x0102);

    uint8_t last = 0;
    EXPECT_TRUE(in.ReadData(&last, 1));
    EXPECT_EQ(last, 3);
}

TEST(Streams, FloatsTravelAsText) {
    EXPECT_EQ(toBytes(1.5F), hexBytes("0008 '1.500000'"));

    constexpr float infinity = std::numeric_limits<float>::infinity();
    const std::pair<std::string, float> cases[] = {
        {"2.25", 2.25F},
        {"-0.5", -0.5F},
        {"1.0E-2", 0.01F},
        {"", 0},
        {"x", 0},
        {" +3", 3},
        {"1,5", 1},
        {"inf", infinity},
        {"1e99", infinity},
        {"-1e99", -infinity},
        {"NaN", std::nanf("")},
    };
    for (const auto& [text, expected] : cases) {
        const Bytes bytes = toBytes(text);
        float value = 9;
        CInputStream{bytes} >> value;
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(value)) << text;
        } else {
            EXPECT_EQ(value, expected) << text;
        }
    }
}

TEST(Streams, StringsAndContainersGoOutEmptyAboveTheirLimit) {
    const std::string longest(10240, 'a');
    const std::vector<int32_t> fullest(512, 1);
    const Bytes bytes = toBytes(longest, fullest);
    CInputStream in(bytes);
    EXPECT_EQ(read<std::string>(in), longest);
    EXPECT_EQ(read<std::vector<int32_t>>(in), fullest);

    EXPECT_EQ(toBytes(longest + 'a', std::vector<int32_t>(513)), hexBytes("0000 0000"));
}

TEST(Streams, ABadLengthEmptiesTheTargetAndConsumesOnlyItself) {
    const auto check = [](auto target, uint16_t length, int following) {
        Bytes bytes = toBytes(length);
        bytes.resize(bytes.size() + following);
        CInputStream in(bytes);
        in >> target;
        EXPECT_TRUE(target.empty()) << length;
        EXPECT_EQ(in.bytesLeft(), following) << length;
    };
    check(std::string("old"), 3, 2);
    check(std::string("old"), 10241, 20000);
    check(std::string("old"), 0x8000, 40000);
    check(std::vector<int32_t>{1}, 3, 2);
    check(std::vector<int32_t>{1}, 513, 4000);
    check(std::map<int32_t, int32_t>{{1, 1}}, 3, 2);
}

TEST(Streams, ContainersAreAddedTo) {
    const Bytes bytes = hexBytes("0002 00000007 0001 'b' 00000009 0001 'c'   0001 00000005");
    std::map<int32_t, std::string> entries{{1, "z"}, {7, "a"}};
    std::vector<std::unique_ptr<int32_t>> owned;
    owned.push_back(std::make_unique<int32_t>(4));
    CInputStream{bytes} >> entries >> owned;

    EXPECT_EQ(toBytes(entries, owned),
              hexBytes("0003 00000001 0001 'z' 00000007 0001 'b' 00000009 0001 'c'   0002 00000004 00000005"));
}

TEST(Streams, AWriteThatDoesNotFitIsSkippedWhole) {
    COutputStream out;
    fillUpTo(out, 3);
    out << int32_t{1} << int16_t{0x0203} << int16_t{4} << int8_t{5};
    EXPECT_EQ(out.length(), 102394);
    EXPECT_TRUE(std::ranges::equal(out.bytes().last(3), hexBytes("020305")));
    EXPECT_FALSE(out.WriteData("x", 1));
}

TEST(Streams, ALengthIsNeverWrittenWithoutItsText) {
    COutputStream out;
    fillUpTo(out, 6);
    out << "hello"
        << "hi";
    EXPECT_TRUE(std::ranges::equal(out.bytes().last(6), hexBytes("0000 0002 'hi'")));
}

}  // namespace
}  // namespace bxxl
