#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/display/item_data.h"
#include "protocol/display/weapon_data.h"

// The weapon and item tables joined with what the player owns. A code or id that its table lacks gives nothing.
namespace bxxl {

struct RoleWeaponData_NET;

// With the player's counts. It is usable once the player's level reaches its threshold.
std::optional<WeaponData> findWeapon(const std::string& code);
// With the counts of an answer's record, whether or not that is stored yet.
std::optional<WeaponData> findWeapon(const RoleWeaponData_NET& record);
// The first upgrade row for a card's slot (from 1) and a forging level.
std::optional<WeaponUpData> findWeaponUp(int32_t slot, int32_t level);

// With the count in the bag.
std::optional<ItemData> findItem(int32_t itemId);
// For the tables that give an item id in decimal.
std::optional<ItemData> findItem(std::string_view decimalId);

// 0 for what the player never had.
int32_t ownedWeapons(const std::string& code);
int32_t forgingLevel(const std::string& code);
int32_t ownedItems(int32_t itemId);

inline constexpr char DefaultGoodsPicture[] = "Weapon/default_weapon.png";

// The path of a picture file that a table names, or the default when the assets lack it.
std::string goodsPicture(std::string_view file);

// The frame around an icon. A grade or quality outside the frames gets the nearest.
std::string weaponFrame(int32_t grade);
std::string itemFrame(int32_t quality);
std::string blueprintFrame(int32_t quality);

}  // namespace bxxl
