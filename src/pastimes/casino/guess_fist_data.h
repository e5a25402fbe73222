#pragma once

#include <fmt/format.h>

#include "protocol/records.h"

namespace bxxl {

// A hand is 1 rock, 2 scissors or 3 cloth; 0 is none.
inline constexpr int32_t HandCount = 3;

inline std::string handPicture(int32_t hand, const char* form = "") {
    return fmt::format("Duchang/fist{}{}.png", hand, form);
}

// A posted hand as its row shows it.
struct GuessFistSimpleData {
    static GuessFistSimpleData from(const GuessFistData_NET& hand) {
        return {hand.value1, hand.value2, hand.text3, hand.value10};
    }

    int64_t win() const { return int64_t{stake} * 95 / 100; }

    int32_t handId = 0;
    int32_t posterId = 0;
    std::string posterName;
    int32_t stake = 0;
};

// An answered hand, in wire order.
struct GuessFistResultData {
    GuessFistData_NET hand;
    int32_t outcome = 0;  // for the answering player: -1 lost, 0 a draw, otherwise won
    int32_t answererChange = 0;
    int32_t posterChange = 0;
};

}  // namespace bxxl
