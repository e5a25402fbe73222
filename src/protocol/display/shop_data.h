#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// An entry of the item mall, of the VIP mall and of the goods popup.
struct ShopData {
    int32_t goodsId = 0;
    int32_t type = 0;
    std::string picturePath;
    std::string greyPicturePath;  // only for the goods that can be unavailable
    std::string name;
    int32_t currency = 0;  // 1 gold, 3 points, otherwise the platform's own
    int32_t page = 0;      // 1 gold goods, 2 second item page, 4 recharge packs, 5 points goods
    int32_t price = 0;
    std::string description;
    int32_t itemId = 0;
    int32_t carriedValue = 0;  // no screen reads it
    int32_t currentPrice = 0;
    int32_t stock = 0;        // 0 or less: unlimited
    std::string endDate;      // year-month-day
    std::string carriedText;  // no screen reads it
    std::string packText;     // recharge packs only
};

}  // namespace bxxl
