/*
 * Holds the dice table's layout and odds, and works out which areas a throw pays, which light up
 * and which chip picture stands for a stake. Nothing is kept between calls: the caller owns the
 * table and writes the stakes into it.
 */
#include "pastimes/casino/bet_areas.h"

#include <fmt/format.h>

#include "protocol/display/bet_data.h"

namespace bxxl {

// Big and small go by the roll's own flag alone. For a sum the triple flag must match too: 2, 2, 2
// pays the triple 6 at 150 but not the plain 6 at 14, which merely lights up.
bool BsCoin::pays(const BetData& roll) const {
    if (isBigOrSmall()) return roll.big == big;
    return roll.triple == triple && roll.sum == point;
}

bool BsCoin::lightsUp(const BetData& roll) const {
    return pays(roll) || (!isBigOrSmall() && !triple && roll.sum == point);
}

BetAreas emptyTable() {
    return {{
        {0, true, false, 1, {78, 295, 159, 197}},  {0, false, false, 1, {243, 295, 159, 197}},
        {3, false, true, 150, {888, 424, 70, 88}}, {6, false, true, 150, {888, 331, 70, 88}},
        {9, false, true, 150, {888, 237, 70, 88}}, {12, false, true, 150, {2, 424, 70, 88}},
        {15, false, true, 150, {2, 331, 70, 88}},  {18, false, true, 150, {2, 237, 70, 88}},
        {4, false, false, 50, {408, 52, 60, 87}},  {5, false, false, 18, {342, 52, 60, 87}},
        {6, false, false, 14, {276, 52, 60, 87}},  {7, false, false, 12, {211, 52, 60, 87}},
        {8, false, false, 8, {144, 52, 60, 87}},   {9, false, false, 6, {78, 52, 60, 87}},
        {10, false, false, 6, {12, 52, 60, 87}},   {11, true, false, 6, {408, 145, 60, 87}},
        {12, true, false, 6, {342, 145, 60, 87}},  {13, true, false, 8, {276, 145, 60, 87}},
        {14, true, false, 12, {211, 145, 60, 87}}, {15, true, false, 14, {144, 145, 60, 87}},
        {16, true, false, 18, {78, 145, 60, 87}},  {17, true, false, 50, {12, 145, 60, 87}},
    }};
}

int64_t winnings(const BetAreas& table, const BetData& roll) {
    int64_t win = 0;
    for (const BsCoin& bet : table) {
        if (bet.pays(roll)) win += bet.stake * bet.odds;
    }
    return win;
}

std::string chipPicture(int64_t amount) {
    // Counts the chip values that are not above the amount: 250,000 gives picture 2. Below 10,000
    // the count is 0 and is raised to 1.
    const auto reached = std::ranges::upper_bound(ChipValues, amount) - ChipValues.begin();
    return fmt::format("Duchang/bsBetCoin{}.png", std::max<ptrdiff_t>(reached, 1));
}

}  // namespace bxxl
