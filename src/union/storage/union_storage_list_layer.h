#pragma once

#include "ui/widgets/my_rect_layer.h"
#include "union/storage/union_storage_data.h"

namespace bxxl {

// The storage screen's grid. A tap on an entry opens its popup.
class UnionStorageListLayer : public RectLayer {
public:
    UnionStorageListLayer();

    // Rebuilds the grid from the stored entries.
    void initData();
    void updatePriceData(const std::string& key, int32_t price);
    void updateNumData(const std::string& key, int32_t count);

private:
    void change(const std::string& key, int32_t UnionStorageData::*figure, int32_t value);
    void initShowData();

    std::vector<UnionStorageData> goods_;
};

}  // namespace bxxl
