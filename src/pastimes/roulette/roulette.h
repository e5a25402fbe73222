#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bxxl {

// A prize of the wheel as it is shown.
struct Roulette {
    enum class Kind : int32_t { Item = 1, Weapon = 2 };

    // Nothing for goods that the tables lack. The code of an item is its id in decimal.
    static std::optional<Roulette> find(Kind kind, const std::string& code);

    std::string name;
    std::string picture;
    std::string text;
};

// May be negative.
int64_t freeSpinsLeft();

}  // namespace bxxl
