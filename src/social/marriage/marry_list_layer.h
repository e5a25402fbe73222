#pragma once

#include <vector>

#include "ui/widgets/paged_layer.h"

namespace bxxl {

class MarryCellData;

// The places of the marriage contest, nine to a page.
class MarryListLayer : public PagedLayer {
public:
    MarryListLayer();

    // Builds a cell for each of the session's places.
    void MarryCellListEnter();
    // Redraws the cells whose places the session has; the others stay as they are.
    void MarryCellUpdateInfor();
    // A downloaded head of an opener.
    void setMarryListHeadPath(int32_t roleId, const std::string& path);

protected:
    void onEnter() override;

private:
    // One cell a step, in order: a cell whose head is known takes it, and the first one missing is asked for again
    // on every step until it arrives.
    void sendGetNextHandImg();

    std::vector<std::shared_ptr<MarryCellData>> cells_;
    size_t headCursor_ = 0;
};

}  // namespace bxxl
