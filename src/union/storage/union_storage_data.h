#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bxxl {

// An entry of the union's storage, as the grids and the popup show it.
struct UnionStorageData {
    size_t index = 0;  // in the stored list
    int32_t count = 0;
    int32_t price = 0;  // in contribution
    std::string key;    // a weapon code, or an item id in decimal
    std::string picture;
    std::string name;
    std::string description;
};

// What an item's record says under its name: the hub's grid repeats the item's name, the storage screen describes it.
enum class ItemLine { Name, Description };

// The stored entries, without those that neither the weapon table nor the item table knows.
std::vector<UnionStorageData> storedUnionGoods(ItemLine itemLine);

}  // namespace bxxl
