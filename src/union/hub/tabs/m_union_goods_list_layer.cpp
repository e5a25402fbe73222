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

void drawCell(View& cell, const std::string& title) {
    const Size size = cell.addPicture("arena/wupin_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft})->size();
    cell.addLabel(title, {size.width / 2, 172}, {.size = 24, .maxWidth = size.width - 24});
}

}  // namespace

mUnionGoodsListLayer::mUnionGoodsListLayer(const unionControlLayer& hub) : KeyedList(Window, Pitch.height), hub_(hub) {
    setColumns(2, Pitch.width);
}

void mUnionGoodsListLayer::initData() {
    removeAllRows();
    for (const UnionStorageData& goods : storedUnionGoods()) setData(goods);
}

void mUnionGoodsListLayer::setData(const UnionStorageData& goods) {
    View* cell = addRowFor(static_cast<int64_t>(goods.index));
    if (!cell) return;
    drawCell(*cell, fmt::sprintf("%s:%d", goods.name, goods.count));
    cell->addPicture(goods.picture, {68, 79});
    cell->addLabel(fmt::sprintf("%d帮贡", goods.price), {180, 104}, {.size = 24, .maxWidth = 104});
    cell->addButton({"Common/lingqu_normal.png", "Common/lingqu_select.png"}, {180, 52},
                    [this, goods] { menuLingquCallback(goods); });
}

void mUnionGoodsListLayer::updatePriceData() {
    removeAllRows();
    sendForOwnUnion<pt_Group_GetStorage_REQ>();
    screens().showLoading();
}

void mUnionGoodsListLayer::menuLingquCallback(const UnionStorageData& goods) {
    const UnionMemberData* own = hub_.getUnionMemberData();
    if (own) screens().popupStorage(goods, own->post == UnionPost::Leader, own->contribution);
}

mUnionGoodsItemLayer::mUnionGoodsItemLayer(const WeaponData& weapon) {
    drawCell(*this, weapon.name);
}

}  // namespace bxxl
