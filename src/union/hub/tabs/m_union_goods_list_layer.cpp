/*
 * Shows the union's stored goods as a two-column grid, one cell to a storage index. initData()
 * rebuilds it from the stored entries by way of setData(), while updatePriceData() only empties it
 * and sends the request. A claim press asks the hub for the player's own record before the storage
 * popup opens.
 */
#include "union/hub/tabs/m_union_goods_list_layer.h"

#include "protocol/display/weapon_data.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"
#include "union/own_union.h"
#include "union/storage/union_storage_data.h"

namespace bxxl {
namespace {

constexpr Rect Window{382, 34, 499, 411};
constexpr Size Pitch{250, 210};
// The cells hang from the window's top, which stands a little above the first line's top.
constexpr Point CellOffset{-1, 5};

// Returns the background's size so that setData() can place the price by it, 20 to the right of
// the cell's middle.
Size drawCell(View& cell, const std::string& title) {
    const Size size = cell.addPicture("arena/wupin_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft})->size();
    cell.addLabel(title, {size.width / 2, 180}, {.size = 24});
    return size;
}

}  // namespace

mUnionGoodsListLayer::mUnionGoodsListLayer(const unionControlLayer& hub) : KeyedList(Window, Pitch.height), hub_(hub) {
    setColumns(2, Pitch.width);
}

void mUnionGoodsListLayer::initData() {
    // Clears the keys too; otherwise addRowFor() would refuse each index already shown.
    removeAllRows();
    for (const UnionStorageData& goods : storedUnionGoods(ItemLine::Name)) setData(goods);
}

void mUnionGoodsListLayer::setData(const UnionStorageData& goods) {
    View* row = addRowFor(static_cast<int64_t>(goods.index));
    if (!row) return;
    View& cell = *row->addGroup(CellOffset);
    const Size size = drawCell(cell, fmt::sprintf("%s:%d", goods.name, goods.count));
    cell.addPicture(goods.picture, {72, 79});
    cell.addLabel(fmt::sprintf("%d帮贡", goods.price), {size.width / 2 + 20, 100},
                  {.size = 24, .anchor = Anchor::Left});
    // The button keeps its own copy of the entry, since the reference passed in need not outlive
    // this call.
    cell.addButton({"Common/lingqu_normal.png", "Common/lingqu_select.png"}, {130, 19},
                   [this, goods] { menuLingquCallback(goods); }, {.anchor = Anchor::BottomLeft});
}

void mUnionGoodsListLayer::updatePriceData() {
    removeAllRows();
    sendForOwnUnion<pt_Group_GetStorage_REQ>();
    screens().showLoading();
}

void mUnionGoodsListLayer::menuLingquCallback(const UnionStorageData& goods) {
    const UnionMemberData* own = hub_.getUnionMemberData();
    // The record is null until the union's detail has arrived; until then a press does nothing.
    if (own) screens().popupStorage(goods, own->post == UnionPost::Leader, own->contribution);
}

mUnionGoodsItemLayer::mUnionGoodsItemLayer(const WeaponData& weapon) {
    drawCell(*this, weapon.name);
}

}  // namespace bxxl
