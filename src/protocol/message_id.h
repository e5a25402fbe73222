#pragma once

#include <cstdint>

namespace bxxl {

// The four hexadecimal digits read as decimal ones: 0x0139 is module 01, operation 39.
using MessageId = uint16_t;

inline constexpr MessageId noMessageId = 0;

// A request is answered by the next id counted in decimal: 0x0139 by 0x0140, 0x0199 by 0x0200.
// The login checks (0x010C, 0x010E) lie beyond the decimal digits and simply count on.
constexpr MessageId answerTo(MessageId request) {
    unsigned id = request + 1U;
    for (unsigned shift = 0; ((id >> shift) & 0xFU) == 0xAU; shift += 4) id += 6U << shift;
    return static_cast<MessageId>(id);
}

}  // namespace bxxl
