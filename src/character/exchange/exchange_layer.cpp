#include "character/exchange/exchange_layer.h"

#include "ui/layer_manage.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {

void ExchangeLayer::init() {
    constexpr Rect listArea{0, 80, 960, 520};
    addBackdrop("Common/bg.png");
    points_ = add<ExchangeJifenListLayer>(listArea);
    goods_ = add<ExchangeWuPinListLayer>(listArea);
    code_ = add<ExchangeCodeLayer>();

    const auto tabs = add<TabBar>([this](size_t tab) { setSelectIndex(tab); });
    const ButtonStyle small{.scale = 0.8f};
    tabs->addTab({"Package/jifen_normal.png", "Package/jifen_select.png"}, {80, 620}, small);
    tabs->addTab({"Package/wupin_normal.png", "Package/wupin_select.png"}, {240, 620}, small);
    tabs->addTab({"Package/duihuanm_normal.png", "Package/duihuanma_select.png"}, {400, 620}, small);
    tabs->select(RedeemCode);
    LayerManage::backBtn(*this, [this] { menuReturnCallBack(); });
}

void ExchangeLayer::onEnter() {
    // The compact bar would cover the tabs.
    screens().hideStatusBars();
    updateData();
}

void ExchangeLayer::updateData() {
    points_->updataShow();
    goods_->updataShow();
}

void ExchangeLayer::setSelectIndex(size_t tab) {
    points_->setVisible(tab == Points);
    goods_->setVisible(tab == Goods);
    code_->setVisible(tab == RedeemCode);
}

void ExchangeLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::Exchange, ScreenId::Package, true);
}

}  // namespace bxxl
