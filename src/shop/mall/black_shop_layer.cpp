#include "shop/mall/black_shop_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t Columns = 3;
constexpr size_t CardsPerPage = 9;
constexpr size_t MostPages = 3;
// The goods pages always offer three pages, filled or not; the recharge page does not swipe.
constexpr Paging Swiping{.pages = MostPages,
                         .swipe = 240,
                         .judge = SwipeJudge::Latched,
                         .tap = {Axis::Horizontal, 240, true},
                         .settle = {0.3f, Ease::BounceOut, true},
                         .firstPageOnEnter = true};
const PageDots Dots{.dots = {{456, 3}, {480, 3}, {503, 3}},
                    .highlights = {{459, 7}, {483, 7}, {506, 7}, {532, 7}},
                    .clip = std::nullopt};

bool opensOnGoldPage() {
    constexpr std::array channels{ChannelId::LeDou, ChannelId::PayByServer, 75, 79, ChannelId::PayByRole};
    return std::ranges::count(channels, getChannelId()) > 0;
}

}  // namespace

// The goods are read once, when the mall is built; a later shop table is shown after the next login.
void BlackShopLayer::initData() {
    for (const ShopPage page : {ShopPage::Gold, ShopPage::Second, ShopPage::Recharge, ShopPage::Points}) {
        std::vector<ShopData> goods = goodsOnPage(page);
        goods.resize(std::min(goods.size(), CardsPerPage * (page == ShopPage::Recharge ? 1 : MostPages)));
        goods_[page].goods = std::move(goods);
    }
}

void BlackShopLayer::init() {
    initData();
    addBackdrop("Common/shop_bg_2.png");
    // Its top stays under the points line, its foot runs behind the page dots.
    addPanel("Common/shop_bg_3.png", {51, 13, 900, 483});
    addPicture("Common/state_line.png", {2, 546}, {.anchor = Anchor::BottomLeft});
    addPicture("Weapon/dangqianjifen.png", {608, 512});
    points_ = addLabel({}, {658, 512});
    addTextButton("兑换码", {886, 523}, [this] { menuDuihuanCallBack(); });

    pages_ = add<PagedLayer>(Rect{56, 20, 884, 480}, ScreenSize.width, Swiping);
    pages_->canDrag = [this] { return page_ != ShopPage::Recharge; };
    dots_ = add<MyPageLayer>(Dots);
    pages_->onPageChanged = [this](size_t page) { dots_->setPage(page); };

    // Some channels pay on every press of the recharge tab, so no press may be ignored.
    tabs_ = add<TabBar>([](size_t) {});
    tabs_->onPress = [this](size_t tab) {
        tab == RechargeTab ? menuRechargeCallBack() : SetCurSelect(static_cast<int>(tab));
    };
    for (double y = 446; const char* caption : {"用\n积\n分", "用\n元\n宝", "充\n值"}) {
        tabs_->addTab({"Business/shengyi_normal.png", "Business/shengyi_selected.png"}, {32, y},
                      {.caption = caption, .size = 20});
        y -= 104;
    }
    tabs_->mark(RechargeTab);
    layOut(goods_[page_]);
}

void BlackShopLayer::menuDuihuanCallBack() {
    // The page is kept with what was typed in it; a touch beside its controls takes it off the mall.
    if (!exchangeCode_) exchangeCode_ = engine::make<ExchangeCodePopup>();
    if (!exchangeCode_->parent()) addChild(exchangeCode_, 4);
}

void BlackShopLayer::onEnter() {
    screens().updatePlayerDotAttribute();
    pages_->showPage(0);
    // These channels always come back to the gold goods; the tabs keep whatever they showed.
    if (opensOnGoldPage()) selectLayer(ShopPage::Gold);
    updateData();
}

void BlackShopLayer::SetCurSelect(int tab) {
    if (tab != PointsTab && tab != GoldTab) return;
    selectLayer(tab == PointsTab ? ShopPage::Points : ShopPage::Gold);
}

void BlackShopLayer::menuRechargeCallBack() {
    const std::string serverId = std::to_string(session().serverId);
    switch (getChannelId()) {
        case ChannelId::PayByServer: pay("", "", 0, 0, 1, serverId); break;
        case ChannelId::LeDou: payLeiDou("1", "1", 1, 1, 1, serverId, g_Player.roleId); break;
        case ChannelId::PayByRole: pay(std::to_string(g_Player.roleId), serverId, 1, 1, 1, "1"); return;
        default: break;
    }
    selectLayer(ShopPage::Recharge);
}

void BlackShopLayer::selectLayer(ShopPage page) {
    if (page_ == page) return;
    goods_[page_].view->setVisible(false);
    page_ = page;
    GoodsPage& shown = goods_[page_];
    if (!shown.view) layOut(shown);
    shown.view->setVisible(true);
    pages_->showPage(0);
    updateData();
}

void BlackShopLayer::layOut(GoodsPage& page) {
    page.view = pages_->content().addGroup();
    for (size_t index = 0; index < page.goods.size(); ++index) {
        constexpr std::array<double, Columns> Xs{62, 355, 649};
        constexpr std::array<double, 3> Ys{345, 189, 32};
        const Point corner{Xs[index % Columns], Ys[index % CardsPerPage / Columns]};
        page.rows.push_back(addGoodsCard(*page.view, pages_->onPage(index / CardsPerPage, corner), page.goods[index],
                                         [this](int32_t goodsId) { menuBuyCallback(goodsId); }));
    }
}

// A button is known by its goods id: the shown page's first row with that id is bought.
void BlackShopLayer::menuBuyCallback(int32_t goodsId) const {
    const std::vector<GoodsRow>& rows = goods_.at(page_).rows;
    const auto row = std::ranges::find(rows, goodsId, [](const GoodsRow& row) { return row.goods.goodsId; });
    if (row != rows.end()) bxxl::menuBuyCallback(row->goods);
}

void BlackShopLayer::updateData() {
    if (page_ == ShopPage::Gold || page_ == ShopPage::Points) {
        for (const GoodsRow& row : goods_[page_].rows) showAvailability(row);
    }
    points_->setText(std::to_string(g_Player.score));
}

void BlackShopLayer::UpdataGuide() {
    switch (g_Player.guideStep) {
        case 42:
        case 43:
        case 44: return screens().addShieldinglayer({});
        case 45: return screens().addShieldinglayer(CloseButtonHole);
        default: return screens().removeShieldinglayer();
    }
}

}  // namespace bxxl
