#pragma once

#include <vector>

#include "ui/widgets/paged_layer.h"

namespace bxxl {

class MarryCell;

// The places of the marriage contest, nine to a page.
class MarryListLayer : public PagedLayer {
public:
    MarryListLayer();

    // Builds a cell for each of the session's places.
    void MarryCellListEnter();
    // Redraws the cells whose places the session has; the others stay as they are.
    void MarryCellUpdateInfor();

private:
    std::vector<std::shared_ptr<MarryCell>> cells_;
};

}  // namespace bxxl
