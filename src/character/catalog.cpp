/*
 * Joins rows of the session's weapon and item tables with the player's records into display
 * values, and picks the pictures and frames that go with them. Both findWeapon overloads go
 * through joinWeapon and differ only in where the counts come from; findItem takes its count from
 * ownedItems. Counts and usability are worked out at the time of the call, so a caller must look
 * them up again after the session or the player's level changes.
 */
#include "character/catalog.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "character/player_attribute.h"
#include "engine/texture.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

// The first test that fits decides: CopyPlace wins whatever the key or price, and the price
// matters only for a key of exactly one byte.
std::string sourceText(const WeaponData& weapon) {
    if (weapon.place == WeaponData::CopyPlace) return "副本武器";
    if (weapon.sourceKey.size() != 1) return "任务获得";
    return weapon.price == 0 ? "宝箱武器" : "";
}

// Null counts stand for a weapon the player has no record of: it still joins, with 0 owned and 0
// equipped. A code without a table row gives nothing, even when counts are passed.
std::optional<WeaponData> joinWeapon(const std::string& code, const RoleWeaponData_NET* counts) {
    const auto* row = lookUp(session().weaponTable, code);
    if (!row) return std::nullopt;
    // The selling price is half the price in whole numbers, so 15 gives 7. A level equal to the
    // threshold already makes the weapon usable.
    WeaponData weapon{
        .code = code,
        .ordering = row->value3,
        .type = row->value5,
        .unlockThreshold = row->value4,
        .equipped = counts ? counts->value6 : 0,
        .owned = counts ? counts->value5 : 0,
        .grade = row->value12,
        .place = row->value11,
        .attack = row->value8,
        .defence = row->value9,
        .price = row->value6,
        .sellPrice = row->value6 / 2,
        .upkeep = row->value7,
        .sourceKey = row->text13,
        .rate = row->rate14,
        .name = row->name,
        .iconPath = goodsPicture(row->text10),
        .usable = g_Player.level >= row->value4,
    };
    // Set last, because the text is derived from the place, key and price that were just joined.
    weapon.sourceText = sourceText(weapon);
    return weapon;
}

// Only the first effect counts. The view may point into the row, so it must not outlive the table
// entry.
std::string_view effectKeyword(const ItemData_NET& row) {
    switch (row.value4) {
        case ItemType::WithEffects: return row.effects.empty() ? std::string_view() : row.effects.front().code;
        case ItemType::RenameCard: return "gaimingka";
        case ItemType::Blueprint: return "tuzhi";
        default: return isGiftType(row.value4) ? "gift" : "";
    }
}

// These are positions in the color array of frame(), so the two orders must stay in step.
enum FrameColor { Gray, Blue, Green };

// Each kind of goods starts counting at another frame.
std::string frame(int32_t quality, FrameColor ofQualityZero, FrameColor plainest) {
    static constexpr std::array colors{"gray", "blue", "green", "yellow", "red", "gold", "purple", "color"};
    // Widened to 64 bits so that adding the offset to a huge quality can't overflow before the
    // clamp.
    const auto index = std::clamp<int64_t>(int64_t{quality} + ofQualityZero, plainest, std::ssize(colors) - 1);
    return std::string("Weapon/weapon_") + colors[index] + ".png";
}

}  // namespace

std::optional<WeaponData> findWeapon(const std::string& code) {
    return joinWeapon(code, lookUp(session().weapons, code));
}

std::optional<WeaponData> findWeapon(const RoleWeaponData_NET& record) {
    return joinWeapon(record.weaponCode, &record);
}

// Both ends of a row's level range are inclusive. Where ranges overlap, the table's own order
// decides.
std::optional<WeaponUpData> findWeaponUp(int32_t slot, int32_t level) {
    for (const auto& [id, row] : session().weaponUpTable) {
        if (row.value2 != slot || level < row.value3 || level > row.value4) continue;
        return WeaponUpData{
            .rowId = id,
            .slot = slot,
            .lowestLevel = row.value3,
            .highestLevel = row.value4,
            .materials = {row.value5, row.value6, row.value7, row.value8, row.value9, row.value10, row.value11,
                          row.value12},
            .note = row.text13,
        };
    }
    return std::nullopt;
}

std::optional<ItemData> findItem(int32_t itemId) {
    const auto* row = lookUp(session().itemTable, itemId);
    if (!row) return std::nullopt;
    ItemData item{
        .itemId = itemId,
        .count = ownedItems(itemId),
        .name = row->name,
        .iconPath = goodsPicture(row->pictureKey),
        .description = row->text7,
        .usable = row->value5 != 0,
        .quality = row->value6,
        .category = row->value3,
    };
    item.effectType(effectKeyword(*row));
    return item;
}

std::optional<ItemData> findItem(std::string_view decimalId) {
    int32_t itemId = 0;
    const auto parsed = std::from_chars(decimalId.data(), decimalId.data() + decimalId.size(), itemId);
    // Text that doesn't start with a number, or whose number doesn't fit 32 bits, gives nothing.
    return parsed.ec == std::errc() ? findItem(itemId) : std::nullopt;
}

int32_t ownedWeapons(const std::string& code) {
    const auto* record = lookUp(session().weapons, code);
    return record ? record->value5 : 0;
}

int32_t forgingLevel(const std::string& code) {
    const auto* record = lookUp(session().weapons, code);
    return record ? record->value7 : 0;
}

int32_t ownedItems(int32_t itemId) {
    const auto* record = lookUp(session().items, itemId);
    return record ? record->count : 0;
}

std::string goodsPicture(std::string_view file) {
    const std::string path = "Weapon/" + std::string(file);
    // An empty name is ruled out first, since the path would then be the bare folder.
    return !file.empty() && engine::assetExists(path) ? path : DefaultGoodsPicture;
}

// Grade 0 is gray and grade 3 yellow; from 7 up the last frame is used.
std::string weaponFrame(int32_t grade) {
    return frame(grade, Gray, Gray);
}

// Counts one frame further on: quality 0 is blue, and only a negative quality gets gray.
std::string itemFrame(int32_t quality) {
    return frame(quality, Blue, Gray);
}

// Quality 0 is green and 1 yellow; a negative quality stays at green.
std::string blueprintFrame(int32_t quality) {
    return frame(quality, Green, Green);
}

}  // namespace bxxl
