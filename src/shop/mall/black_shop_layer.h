#pragma once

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
    void menuRechargeCallBack();
    void selectLayer(ShopPage page);

    ShopPage page_ = ShopPage::Recharge;
    std::shared_ptr<TabBar> tabs_;
    std::shared_ptr<PagedLayer> pages_;
    std::shared_ptr<MyPageLayer> dots_;
    std::shared_ptr<Label> points_;
};

}  // namespace bxxl
