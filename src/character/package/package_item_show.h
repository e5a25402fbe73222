#pragma once

#include "protocol/display/item_data.h"
#include "ui/view.h"

namespace bxxl {

// The tile of one item in the package. A tap in its touch area opens the item popup.
class PackageItemShow : public View {
public:
    // Taller than the tile, so that the areas of two lines overlap; the earlier tile takes such a tap.
    static constexpr Size TouchSize{130, 170};

    explicit PackageItemShow(ItemData item) : item_(std::move(item)) {}

    void init() override;
    const ItemData& item() const { return item_; }
    void setCount(int32_t count);
    // Where it takes a tap, in its page's coordinates.
    Rect touchArea() const;
    void showPopup() const;

private:
    ItemData item_;
    std::shared_ptr<Label> label_;
};

// Orders tiles by their effect, and the stronger of one effect first.
bool PackageItemOrder(const PackageItemShow& a, const PackageItemShow& b);

}  // namespace bxxl
