/*
 * Opens the mall's popups, which all use the shared slot.
 */
#include "shop/mall/goods.h"
#include "shop/mall/shop_popups.h"
#include "ui/layer_manage.h"

namespace bxxl {

// clang-format off
void LayerManage::popupShopShow(const ShopData& goods) { open<ShopShowPopup>(Slot::Shared, goods); }
void LayerManage::popupShopSuc(int kind) { open<ShopSucceedPopup>(Slot::Shared, kind); }
void LayerManage::popupBlackShop(const ShopData& pack) { open<BlackShopPopup>(Slot::Shared, pack); }
void LayerManage::PopupPayShow(int32_t amount) { open<PayPopup>(Slot::Shared, amount); }
// clang-format on

void LayerManage::popupShopShow(const ShopData_NET& record) {
    // goodsOf yields a ShopData, so this calls the overload above. A record whose item or weapon
    // is unknown opens nothing.
    if (const auto goods = goodsOf(record)) popupShopShow(*goods);
}

}  // namespace bxxl
