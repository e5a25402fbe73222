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

void BlackShopLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPanel("Common/shop_bg_3.png", {51, 26, 900, 483});
    addPicture("Common/state_line.png", {2, 546}, {.anchor = Anchor::BottomLeft});
    addPicture("Weapon/dangqianjifen.png", {608, 512});
    // Left-aligned just past the caption, which is wider than the gap to the points.
    points_ = addLabel({}, {664, 512}, {.anchor = Anchor::Left});
    addTextButton("兑换码", {886, 523}, [] { screens().popupExchangeCode(); });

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
    if (std::exchange(page_, page) == page) return;
    pages_->showPage(0);
    updateData();
}

void BlackShopLayer::updateData() {
    std::vector<ShopData> goods = goodsOnPage(page_);
    goods.resize(std::min(goods.size(), CardsPerPage * (page_ == ShopPage::Recharge ? 1 : MostPages)));
    pages_->content().removeAllChildren();
    for (size_t index = 0; index < goods.size(); ++index) {
        constexpr std::array<double, Columns> Xs{62, 355, 649};
        constexpr std::array<double, 3> Ys{345, 189, 32};
        const Point corner{Xs[index % Columns], Ys[index % CardsPerPage / Columns]};
        addGoodsCard(pages_->content(), pages_->onPage(index / CardsPerPage, corner), goods[index]);
    }
    dots_->setPage(pages_->page());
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
