/*
 * Hands the pack to the recharge screen first, then makes it current and slides across from the
 * shop.
 */
#include "shop/payment/b_recharge_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::BlackShopToRecharge(const ShopData& pack) {
    obtain<BRechargeLayer>(ScreenId::Recharge).setShopShowData(pack);
    makeCurrent(ScreenId::Recharge);
    moveLeft(built(ScreenId::BlackShop), attach(ScreenId::Recharge));
}

}  // namespace bxxl
