#pragma once

#include <vector>

#include "character/package/package_item_show.h"
#include "ui/widgets/paged_layer.h"

namespace bxxl {

// One tab of the package: its items in the order they arrived, fifteen to a page.
class PackageItemLayer : public PagedLayer {
public:
    explicit PackageItemLayer(Rect viewport);

    // Where a slot of the first page lies on the screen.
    static Rect slotBounds(size_t slot);

    bool empty() const { return rows_.empty(); }
    void addItem(ItemData item);
    // Adds, relabels or, for a count of 0, removes the item's tile.
    void changeItem(int32_t itemId, int32_t count);

    // These open the item popup for the training room, or say what is missing.
    void useInsightItem(int32_t skillId) const;
    void useSkillBookItem(int32_t skillId, int32_t layer) const;

private:
    const ItemData* held(int32_t itemId) const;
    void placeRows();

    std::vector<std::shared_ptr<PackageItemShow>> rows_;
};

}  // namespace bxxl
