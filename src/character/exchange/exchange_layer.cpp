/*
 * Runs the exchange screen: a tab bar chooses between two lists and the redeem-code page. Choosing
 * a tab goes through setSelectIndex(), which builds the page if needed, shows it and hides the
 * others. When holdings change, updateData() redraws the lists that exist.
 */
#include "character/exchange/exchange_layer.h"

#include "ui/layer_manage.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {

namespace {

constexpr Rect ListArea{0, 80, 960, 520};
constexpr int PageZ = 2;
constexpr int TabsZ = 5;

}  // namespace

void ExchangeLayer::init() {
    addBackdrop("Common/bg.png");
    const auto tabs = add<TabBar>([this](size_t tab) { setSelectIndex(tab); });
    tabs->setZOrder(TabsZ);
    const ButtonStyle small{.scale = 0.8f};
    // The tabs are numbered in the order they are added, which must match the Tab enum.
    tabs->addTab({"Package/jifen_normal.png", "Package/jifen_select.png"}, {80, 620}, small);
    tabs->addTab({"Package/wupin_normal.png", "Package/wupin_select.png"}, {240, 620}, small);
    tabs->addTab({"Package/duihuanm_normal.png", "Package/duihuanma_select.png"}, {400, 620}, small);
    tabs->select(RedeemCode);
    LayerManage::backBtn(*this, [this] { menuReturnCallBack(); });
}

void ExchangeLayer::onEnter() {
    // The compact bar would cover the tabs.
    screens().hideStatusBars();
}

void ExchangeLayer::updateData() {
    // A list not yet opened needs no redraw, as it reads the holdings when it is built.
    if (points_) points_->updataShow();
    if (goods_) goods_->updataShow();
}

// Each page is built the first time its tab is chosen, and lives with the screen.
void ExchangeLayer::setSelectIndex(size_t tab) {
    if (tab == Points && !points_) points_ = add<ExchangeJifenListLayer>(ListArea);
    if (tab == Goods && !goods_) goods_ = add<ExchangeWuPinListLayer>(ListArea);
    if (tab == RedeemCode && !code_) code_ = add<ExchangeCodeLayer>();
    // Collected after the building above, so that a new page is in it. Pages not built yet are
    // null and are skipped below.
    const std::pair<View*, size_t> pages[]{{points_.get(), Points}, {goods_.get(), Goods}, {code_.get(), RedeemCode}};
    for (const auto& [page, shown] : pages) {
        if (!page) continue;
        page->setZOrder(PageZ);
        page->setVisible(shown == tab);
    }
}

void ExchangeLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::Exchange, ScreenId::Package, true);
}

}  // namespace bxxl
