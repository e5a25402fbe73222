/*
 * Checks that tax amounts shorten only above a limit, not at it, and that the remainder is cut
 * off: 100,001 becomes 10万.
 */
#include <gtest/gtest.h>

#include "world/copies/recruit_copy_data_layer.h"

namespace bxxl {
namespace {

TEST(GateTax, LargeAmountsAreShortened) {
    EXPECT_EQ(taxText(100'000), "100000银两/每天");
    EXPECT_EQ(taxText(100'001), "10万银两/每天");
    EXPECT_EQ(taxText(1'000'000'000), "100000万银两/每天");
    EXPECT_EQ(taxText(1'000'000'001), "10亿银两/每天");
}

}  // namespace
}  // namespace bxxl
