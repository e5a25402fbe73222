#include "protocol/wire.h"

#include <gtest/gtest.h>

#include "protocol/records.h"
#include "protocol/requests.h"
#include "protocol/responses.h"

namespace bxxl {
namespace {

TEST(Wire, NestedListsSurviveARoundTrip) {
    const Bytes bytes = toBytes(ExchangeRules_NET{1, 2, {{"a", 3}}, {}, "t"}, WeaponData_NET{.extraValues = {4, 5}},
                                pt_ROLE_BetData_REQ{.bets = {{.stake = 6}}}, RoleData_NET{.score = 7});
    CInputStream in(bytes);
    EXPECT_EQ(read<ExchangeRules_NET>(in).needed.at(0).count, 3);
    EXPECT_EQ(read<WeaponData_NET>(in).extraValues.at(1), 5);
    EXPECT_EQ(read<pt_ROLE_BetData_REQ>(in).bets.at(0).stake, 6);
    EXPECT_EQ(read<RoleData_NET>(in).score, 7);
    EXPECT_TRUE(keyedBy(&RoleItemData_NET::itemId, readList<RoleItemData_NET>(in)).empty());
}

}  // namespace
}  // namespace bxxl
