#pragma once

#include <cstdint>
#include <string>

#include "character/catalog.h"

namespace bxxl {

// What a code of an exchange rule stands for: "it" and an item id, or a weapon code. Any other has no name.
struct ExchangeGoods {
    static ExchangeGoods of(const std::string& code);

    std::string name;
    std::string iconPath = DefaultGoodsPicture;
    int32_t owned = 0;
};

}  // namespace bxxl
