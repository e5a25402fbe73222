#pragma once

#include <cstdint>
#include <set>

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A list of equally high rows that takes each key once.
class KeyedList : public MyRectLayer {
public:
    KeyedList(Rect viewport, float rowHeight) : MyRectLayer(viewport), rowHeight_(rowHeight) {}

    void removeAllRows() {
        keys_.clear();
        clear();
    }

protected:
    // Appends an empty row; null when the key is listed already.
    View* addRowFor(int64_t key) { return keys_.insert(key).second ? &addRow(rowHeight_) : nullptr; }

private:
    float rowHeight_;
    std::set<int64_t> keys_;
};

}  // namespace bxxl
