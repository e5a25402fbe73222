/*
 * Turns the session's union storage records into display rows, looking each key up among the
 * weapons first and then among the items.
 */
#include "union/storage/union_storage_data.h"

#include "character/catalog.h"
#include "net/player_session.h"

namespace bxxl {

std::vector<UnionStorageData> storedUnionGoods(ItemLine itemLine) {
    std::vector<UnionStorageData> goods;
    const auto& entries = session().unionStorage;
    // The index is the place in the stored list, so it runs ahead of the row's own place after a
    // skipped entry: with entry 1 unknown, the second row carries index 2.
    for (size_t index = 0; index < entries.size(); ++index) {
        const GroupStorageItemVoData_NET& entry = entries[index];
        const auto list = [&](const std::string& picture, const std::string& description) {
            goods.push_back({index, entry.value4, entry.price, entry.text2, picture, entry.text3, description});
        };
        if (const auto weapon = findWeapon(entry.text2)) {
            list(weapon->iconPath, entry.text6);
        } else if (const auto item = findItem(entry.text2)) {
            list(item->iconPath, itemLine == ItemLine::Name ? item->name : item->description);
        }
    }
    return goods;
}

}  // namespace bxxl
