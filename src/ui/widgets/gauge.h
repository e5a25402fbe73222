#pragma once

#include <cstdint>

#include "ui/view.h"

namespace bxxl {

// The fill of a bar: its picture, cut off at a fraction of its width. It is placed by the middle of its left edge.
class Gauge : public Sprite {
public:
    explicit Gauge(std::string_view path);

    // Stays between empty and full; a maximum of 0 or less is empty.
    void setValue(int64_t value, int64_t maximum);
};

}  // namespace bxxl
