/*
 * Compares MD5 digests, as lowercase hex, with two published vectors.
 */
#include "platform/md5.h"

#include <gtest/gtest.h>

namespace bxxl {

TEST(MD5, MatchesTheVectorsOfTheRfc) {
    EXPECT_EQ(MD5("").hex(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5("a").hex(), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace bxxl
