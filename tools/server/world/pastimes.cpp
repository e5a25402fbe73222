/*
 * Supplies the constant tables for businesses, wooden men and the roulette. Each is built on the
 * first call and then shared by reference. Business rows come in two kinds that fill different
 * fields, and roles.cpp reads those fields to work out what a role's holding costs and earns.
 */
#include "tools/server/world.h"

namespace bxxl::practice::world {
namespace {

constexpr int32_t Estate = 1, ProtectionFee = 2;

// Sets what both kinds share. The id is padded to three digits for the picture, so 1 gives
// "bu001.png" and 501 gives "bu501.png".
BusinessData_NET business(int32_t id, const char* name, int32_t kind, int32_t level, int64_t price) {
    return {.businessId = id,
            .name = name,
            .value3 = kind,
            .value6 = level,
            .amount7 = price,
            .text11 = fmt::format("bu{:03}.png", id)};
}

// Only an estate sets amount8. The fields of a protection fee, amount9 and amount10, keep their
// defaults.
BusinessData_NET estate(int32_t id, const char* name, int32_t level, int64_t price, int64_t hourlyIncome) {
    BusinessData_NET row = business(id, name, Estate, level, price);
    row.amount8 = hourlyIncome;
    return row;
}

// The income falls due after a number of minutes, which roles.cpp turns into seconds: the 30 of
// business 502 become 1800.
BusinessData_NET fee(int32_t id, const char* name, int32_t level, int64_t price, int64_t income, int64_t minutes,
                     int32_t points) {
    BusinessData_NET row = business(id, name, ProtectionFee, level, price);
    row.amount9 = income;
    row.amount10 = minutes;
    row.value12 = points;
    row.value13 = 1;  // points come with the second unit
    return row;
}

}  // namespace

// The ids 1, 2, 501 and 502 are looked up without a check when the starting roles are made, so
// these rows must stay.
const std::vector<BusinessData_NET>& businesses() {
    static const std::vector<BusinessData_NET> rows{
        estate(1, "豆腐摊", 1, 500, 20),
        estate(2, "茶寮", 5, 3000, 100),
        estate(3, "铁匠铺", 15, 20000, 600),
        estate(4, "绸缎庄", 40, 150000, 4000),
        estate(5, "镖局", 90, 800000, 20000),
        estate(6, "钱庄", 200, 20000000, 400000),
        fee(501, "小酒馆", 1, 1000, 150, 5, 1),
        fee(502, "花满楼", 10, 10000, 1200, 30, 2),
        fee(503, "醉春楼", 50, 120000, 12000, 120, 5),
        fee(504, "迎春阁", 180, 3000000, 250000, 480, 10),
    };
    return rows;
}

const std::vector<PuppetData_NET>& woodenMen() {
    static const std::vector<PuppetData_NET> rows{
        // id, name, qi, energy, experience, level
        {1, "松木人", 1, 50, 100, 140},       {2, "枣木人", 2, 100, 240, 150},    {3, "铁木人", 3, 200, 600, 160},
        {4, "金丝楠木人", 5, 400, 1500, 200}, {5, "玄铁木人", 8, 800, 3600, 240},
    };
    return rows;
}

// The kind decides how to read the text: an item id in digits, such as "37", or a weapon code,
// such as "we102".
const std::vector<Roulette_NET>& roulettePrizes() {
    constexpr int32_t AnItem = 1, AWeapon = 2;
    static const std::vector<Roulette_NET> rows{
        {1, AnItem, "1"},   {2, AWeapon, "we102"}, {3, AnItem, "37"},
        {4, AnItem, "803"}, {5, AWeapon, "we303"}, {6, AnItem, "56"},
    };
    return rows;
}

}  // namespace bxxl::practice::world
