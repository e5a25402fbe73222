/*
 * Draws the stored goods as a two-column grid from the layer's own copy of the rows. initData()
 * takes that copy from the session, while a new price or count changes the copy alone; both ways
 * end in a full redraw.
 */
#include "union/storage/union_storage_list_layer.h"

#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"

namespace bxxl {
namespace {

// The grid's rectangle runs from y 50 up to its top at 600, less 50 at the foot for the return bar.
constexpr Rect Window{0, 100, 960, 500};
constexpr Size Pitch{240, 100};
constexpr Rect Cell{10, 10, 220, 90};

void openEntry(const UnionStorageData& goods) {
    const auto* hub = screens().getUnionControlInstance();
    // Without a member record the tap does nothing, since the popup needs the player's post and
    // contribution.
    if (const UnionMemberData* own = hub ? hub->getUnionMemberData() : nullptr) {
        screens().popupStorage(goods, own->post == UnionPost::Leader, own->contribution);
    }
}

void itemBusiness(View& cell, const UnionStorageData& goods) {
    constexpr TextStyle line{.anchor = Anchor::Left, .maxWidth = 125};
    cell.addPanel("Weapon/shop_bg.png", Cell);
    cell.addPicture(goods.picture, {Cell.x + 45, Cell.y + 45}, {.scale = 0.7f});
    cell.addLabel(fmt::sprintf("%s:%d", goods.name, goods.count), {Cell.x + 92, Cell.y + 62}, line);
    cell.addLabel(fmt::sprintf("%d帮贡", goods.price), {Cell.x + 92, Cell.y + 28}, line);
    // The entry is captured by value, so the tap keeps the figures this cell was drawn with. A
    // changed price reaches it through the redraw.
    cell.addTapArea(Cell, [goods] { openEntry(goods); });
}

}  // namespace

UnionStorageListLayer::UnionStorageListLayer() : RectLayer(Window) {
    setColumns(2, Pitch.width);
}

void UnionStorageListLayer::initData() {
    goods_ = storedUnionGoods(ItemLine::Description);
    initShowData();
}

void UnionStorageListLayer::updatePriceData(const std::string& key, int32_t price) {
    change(key, &UnionStorageData::price, price);
}

void UnionStorageListLayer::updateNumData(const std::string& key, int32_t count) {
    change(key, &UnionStorageData::count, count);
}

void UnionStorageListLayer::change(const std::string& key, int32_t UnionStorageData::*figure, int32_t value) {
    // There is no stop at the first hit: each row with this key takes the value, and an unknown
    // key changes nothing.
    for (UnionStorageData& goods : goods_) {
        if (goods.key == key) goods.*figure = value;
    }
    initShowData();
}

void UnionStorageListLayer::initShowData() {
    setRows(goods_.size(), Pitch.height, [this](View& cell, size_t index) { itemBusiness(cell, goods_[index]); });
    // Two columns take half a row's height per entry, and one row is added on top: 5 entries give
    // 5 * 100 / 2 + 100 = 350.
    SetTotalHeight(static_cast<float>(goods_.size()) * Pitch.height / 2 + Pitch.height);
}

}  // namespace bxxl
