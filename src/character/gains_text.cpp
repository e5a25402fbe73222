/*
 * Builds the sentence that tells the player what an answer brought. The constructor notes the old
 * points and silver, the add functions compare new totals with old ones and append pieces, and
 * text() frames the result.
 */
#include "character/gains_text.h"

#include <fmt/format.h>
#include <string_view>

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr std::string_view Opening = "恭喜您获得";
constexpr std::string_view Closing = "!!";
constexpr size_t MaxTextBytes = 1023;

// Larger sums are given in bigger units and rounded down: 250,000 becomes 25万 and 1,234,567,890
// becomes 12亿. Exactly 100,000 is still written out.
std::string silverText(uint64_t gain) {
    if (gain > 1'000'000'000) return fmt::format("{}亿银两", gain / 100'000'000);
    if (gain > 100'000) return fmt::format("{}万银两", gain / 10'000);
    return fmt::format("{}银两", gain);
}

}  // namespace

GainsText::GainsText() : scoreBefore_(g_Player.score), silverBefore_(g_Player.silver) {}

void GainsText::addMoney() {
    // Points may also fall: from 100 to 70 gives -30. Silver is mentioned only when it grew.
    if (g_Player.score != scoreBefore_) addPiece(fmt::format("积分：{}", int64_t{g_Player.score} - scoreBefore_));
    if (g_Player.silver > silverBefore_) {
        addPiece(silverText(static_cast<uint64_t>(g_Player.silver) - static_cast<uint64_t>(silverBefore_)));
    }
}

void GainsText::add(const RoleWeaponData_NET& weapon) {
    if (const auto* row = lookUp(session().weaponTable, weapon.weaponCode)) {
        addGoods(row->name, weapon.value5, ownedWeapons(weapon.weaponCode));
    }
}

void GainsText::add(const RoleItemData_NET& item) {
    if (const auto* row = lookUp(session().itemTable, item.itemId)) {
        addGoods(row->name, item.count, ownedItems(item.itemId));
    }
}

std::string GainsText::text() const {
    return empty() ? "没有收获哦" : fmt::format("{}{}{}", Opening, pieces_, Closing);
}

void GainsText::addGoods(const std::string& name, int32_t total, int32_t before) {
    // A total of 8 after holding 5 gives X3.
    addPiece(fmt::format("{}X{}", name, int64_t{total} - before));
}

void GainsText::addPiece(const std::string& piece) {
    const std::string longer = empty() ? piece : pieces_ + "," + piece;
    // A piece that would pass the limit is left out whole, so no character is cut, and a shorter
    // one after it may still fit. The opening takes 15 bytes and the closing 2, leaving 1006.
    if (Opening.size() + longer.size() + Closing.size() <= MaxTextBytes) pieces_ = longer;
}

}  // namespace bxxl
