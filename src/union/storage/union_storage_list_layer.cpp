#include "union/storage/union_storage_list_layer.h"

#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"

namespace bxxl {
namespace {

constexpr Rect Window{30, 80, 910, 490};
constexpr Size Pitch{455, 100};
constexpr Rect Cell{0, 5, 445, 90};

void openEntry(const UnionStorageData& goods) {
    const auto* hub = screens().getUnionControlInstance();
    if (const UnionMemberData* own = hub ? hub->getUnionMemberData() : nullptr) {
        screens().popupStorage(goods, own->post == UnionPost::Leader, own->contribution);
    }
}

void itemBusiness(View& cell, const UnionStorageData& goods) {
    cell.addPanel("Weapon/shop_bg.png", Cell);
    cell.addPicture(goods.picture, {52, 50}, {.scale = 0.75f});
    cell.addLabel(fmt::sprintf("%s:%d", goods.name, goods.count), {106, 66},
                  {.size = 22, .anchor = Anchor::Left, .maxWidth = 320});
    cell.addLabel(fmt::sprintf("%d帮贡", goods.price), {106, 34}, {.color = Parchment, .anchor = Anchor::Left});
    cell.addTapArea(Cell, [goods] { openEntry(goods); });
}

}  // namespace

UnionStorageListLayer::UnionStorageListLayer() : RectLayer(Window) {
    setColumns(2, Pitch.width);
}

void UnionStorageListLayer::initData() {
    goods_ = storedUnionGoods();
    initShowData();
}

void UnionStorageListLayer::updatePriceData(const std::string& key, int32_t price) {
    change(key, &UnionStorageData::price, price);
}

void UnionStorageListLayer::updateNumData(const std::string& key, int32_t count) {
    change(key, &UnionStorageData::count, count);
}

void UnionStorageListLayer::change(const std::string& key, int32_t UnionStorageData::*figure, int32_t value) {
    for (UnionStorageData& goods : goods_) {
        if (goods.key == key) goods.*figure = value;
    }
    initShowData();
}

void UnionStorageListLayer::initShowData() {
    setRows(goods_.size(), Pitch.height, [this](View& cell, size_t index) { itemBusiness(cell, goods_[index]); });
}

}  // namespace bxxl
