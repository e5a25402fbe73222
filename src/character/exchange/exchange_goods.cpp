/*
 * Resolves a rule's goods code to a name, picture and owned count, by its prefix.
 */
#include "character/exchange/exchange_goods.h"

namespace bxxl {

ExchangeGoods ExchangeGoods::of(const std::string& code) {
    constexpr std::string_view itemPrefix = "it";
    if (code.starts_with(itemPrefix)) {
        // The prefix is cut off here, whereas a weapon is looked up by its whole code.
        const auto item = findItem(std::string_view(code).substr(itemPrefix.size()));
        if (item) return {item->name, item->iconPath, item->count};
    } else if (code.starts_with("we")) {
        if (const auto weapon = findWeapon(code)) return {weapon->name, weapon->iconPath, weapon->owned};
    }
    // Also reached when the prefix fits but the catalog has no such goods.
    return {};
}

}  // namespace bxxl
