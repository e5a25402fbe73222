/*
 * Keeps the tiles of one tab in a list, lays them out in lines of five, and finds the pill or book
 * that a skill needs. The index in rows_ decides page and slot, so adding or removing a tile has
 * to end in placeRows(), which moves the tiles and corrects the item count of the pages. The two
 * use methods search only the tiles of this tab and open the item popup from the tile's own data.
 */
#include "character/package/package_item_layer.h"

#include "character/catalog.h"
#include "character/package/item_ids.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr std::array ColumnX{81.0, 254.0, 428.0, 602.0, 775.0};
constexpr std::array LineY{375.0, 214.0, 50.0};
constexpr size_t SlotsPerPage = ColumnX.size() * LineY.size();

// A tile lets go of the finger once it has moved more than 5 sideways; only where the finger lifts decides a swipe,
// and the pages take no touches while they glide.
constexpr Paging Swiping{.pages = 1,
                         .swipe = 240,
                         .judge = SwipeJudge::AtRelease,
                         .tap = {Axis::Horizontal, 5, true},
                         .settle = {0.3f, Ease::BounceOut, true},
                         .firstPageOnEnter = false};

int32_t idOf(const std::shared_ptr<PackageItemShow>& row) {
    return row->item().itemId;
}

}  // namespace

PackageItemLayer::PackageItemLayer(Rect viewport) : PagedLayer(viewport, ScreenSize.width, Swiping) {}

Rect PackageItemLayer::slotBounds(size_t slot) {
    return {{ColumnX[slot % ColumnX.size()], LineY.at(slot / ColumnX.size())}, PackageItemShow::TileSize};
}

void PackageItemLayer::addItem(ItemData item) {
    // The id has to be read before the item is moved into its tile.
    const auto place = item.itemId == ItemId::StarterGift ? rows_.begin() : rows_.end();
    rows_.insert(place, content().add<PackageItemShow>(std::move(item)));
    placeRows();
}

// The count is the new total and not a difference. An item without a tile is skipped if its count
// is 0 or the catalog does not know it. A tile that only gets another count keeps its place.
void PackageItemLayer::changeItem(int32_t itemId, int32_t count) {
    const auto row = std::ranges::find(rows_, itemId, idOf);
    if (row == rows_.end()) {
        if (count == 0) return;
        if (auto item = findItem(itemId)) {
            item->count = count;
            addItem(std::move(*item));
        }
    } else if (count != 0) {
        (*row)->setCount(count);
    } else {
        (*row)->removeFromParent();
        // The iterator is dead after the erase, so the tile has to leave its parent before this.
        // Placing the rows again closes the gap.
        rows_.erase(row);
        placeRows();
    }
}

void PackageItemLayer::placeRows() {
    for (size_t index = 0; index < rows_.size(); ++index) {
        // Index 17 goes to page 1, slot 2, as 17 / 15 = 1 and 17 % 15 = 2.
        rows_[index]->setPosition(onPage(index / SlotsPerPage, slotBounds(index % SlotsPerPage).origin()));
    }
    setItemCount(rows_.size(), SlotsPerPage);
}

// The pointer leads into the tile's own item, so it is good only as long as the tile exists. Null
// means that this tab has no such item.
const ItemData* PackageItemLayer::held(int32_t itemId) const {
    const auto row = std::ranges::find(rows_, itemId, idOf);
    return row == rows_.end() ? nullptr : &(*row)->item();
}

void PackageItemLayer::useInsightItem(int32_t skillId) const {
    if (const ItemData* pill = held(ItemId::InsightPill)) return screens().popupItem(*pill, ItemMode::Insight, skillId);
    screens().popupPrompt(
        "对不起，你没有武神丹，不能进行顿悟。\n顿悟：可直接将你功夫当前层数学至圆满！\n商店有售、武林大会宝箱中掉落。");
}

void PackageItemLayer::useSkillBookItem(int32_t skillId, int32_t layer) const {
    // Several rows may fit the same skill and layer, and the first whose book is held wins. The
    // shortage prompt needs a fitting row that names a known item; if no row fits, nothing is
    // shown.
    bool lacksBook = false;
    for (const SkillUpData_NET& upgrade : session().skillUpTable) {
        if (upgrade.value1 != skillId || upgrade.value2 != layer) continue;
        if (const ItemData* book = held(upgrade.value3)) {
            return screens().popupItem(*book, ItemMode::SkillBook, skillId, upgrade.value4);
        }
        lacksBook |= session().itemTable.contains(upgrade.value3);
    }
    if (lacksBook) screens().SkipPromptPopupShow(Shortage::SkillBook, ScreenId::Skill);
}

}  // namespace bxxl
