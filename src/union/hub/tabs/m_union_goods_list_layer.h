#pragma once

#include "union/hub/tabs/keyed_list.h"

namespace bxxl {

class unionControlLayer;
struct UnionStorageData;
struct WeaponData;

// The hub's storage tab: the goods in two columns, each with its price and a claim button.
class mUnionGoodsListLayer : public KeyedList {
public:
    explicit mUnionGoodsListLayer(const unionControlLayer& hub);

    // Rebuilds the grid from the stored entries.
    void initData();
    void setData(const UnionStorageData& goods);
    // Empties the grid and asks for the storage again.
    void updatePriceData();

private:
    void menuLingquCallback(const UnionStorageData& goods);

    const unionControlLayer& hub_;
};

// A storage cell that only names a weapon.
class mUnionGoodsItemLayer : public View {
public:
    explicit mUnionGoodsItemLayer(const WeaponData& weapon);
};

}  // namespace bxxl
