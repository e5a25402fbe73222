#pragma once

#include <vector>

#include "ui/view.h"

namespace bxxl {

// An offer of the mystery shop, joined with the item or weapon table.
struct WeaponSellData {
    // The session's offers that the tables know, the finest first.
    static std::vector<WeaponSellData> onSale();

    // Draws it into a frame whose bottom-left corner is the origin of `card`.
    // Returns the name line, which shows the stock.
    std::shared_ptr<Label> draw(View& card) const;
    void showStock(Label& nameLine) const;
    // Opens the popup from which it is bought.
    void choose() const;

    int64_t sortKey = 0;
    int32_t stock = 0;
    int32_t defence = 0;
    int32_t attack = 0;
    int32_t price = 0;
    int32_t currency = 0;  // 1 points, 2 silver, 3 gold
    bool weapon = false;
    int32_t slotId = 0;
    std::string iconPath;
    std::string name;
    std::string code;
};

}  // namespace bxxl
