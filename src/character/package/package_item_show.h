#pragma once

#include "protocol/display/item_data.h"
#include "ui/view.h"

namespace bxxl {

// The tile of one item in the package. A tap opens the item popup.
class PackageItemShow : public View {
public:
    static constexpr Size TileSize{145, 145};

    explicit PackageItemShow(ItemData item) : item_(std::move(item)) {}

    void init() override;
    const ItemData& item() const { return item_; }
    void setCount(int32_t count);

private:
    void showPopup() const;

    ItemData item_;
    std::shared_ptr<Label> label_;
};

// Orders tiles by their effect, and the stronger of one effect first.
bool PackageItemOrder(const PackageItemShow& a, const PackageItemShow& b);

}  // namespace bxxl
