#pragma once

#include <map>

#include "character/exchange/exchange_code_layer.h"
#include "shop/mall/goods.h"
#include "ui/screen.h"
#include "ui/widgets/paged_layer.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {

// The item mall: goods for points, goods for gold, and recharge packs.
class BlackShopLayer : public Screen {
public:
    enum Tab { PointsTab, GoldTab, RechargeTab };

    void init() override;
    void updateData() override;
    void UpdataGuide() override;
    void SetCurSelect(int tab) override;
    // No tab leads to the second item page.
    void menuSpecialCallBack() { selectLayer(ShopPage::Second); }

protected:
    void onEnter() override;

private:
    // One page of goods, laid out the first time it is shown.
    struct GoodsPage {
        std::vector<ShopData> goods;
        std::shared_ptr<View> view;
        std::vector<GoodsRow> rows;
    };

    void initData();
    void menuDuihuanCallBack();
    void menuRechargeCallBack();
    void selectLayer(ShopPage page);
    void layOut(GoodsPage& page);
    void menuBuyCallback(int32_t goodsId) const;

    std::map<ShopPage, GoodsPage> goods_;
    ShopPage page_ = ShopPage::Recharge;
    std::shared_ptr<ExchangeCodePopup> exchangeCode_;
    std::shared_ptr<TabBar> tabs_;
    std::shared_ptr<PagedLayer> pages_;
    std::shared_ptr<MyPageLayer> dots_;
    std::shared_ptr<Label> points_;
};

}  // namespace bxxl
