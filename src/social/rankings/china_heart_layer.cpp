#include "social/rankings/china_heart_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/requests.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Rect Panel{220, 84, 520, 510};
constexpr Rect ListArea{240, 99, 480, 480};
constexpr float RowHeight = 30;

}  // namespace

void ChinaHeartDataLayer::initData() {
    clear();
    setRows(session().heartRanking.size(), RowHeight, [ranking = session().heartRanking](View& row, size_t index) {
        const TextStyle style{.size = 24, .anchor = Anchor::Left, .maxWidth = 270};
        row.addLabel(ranking[index].text3, {30, RowHeight / 2}, style);
        row.addLabel(fmt::format("{}点", ranking[index].value7), {310, RowHeight / 2}, style);
    });
}

void ChinaHeartLayer::init() {
    addBackdrop("Common/bg.png");
    const auto& totals = session().rechargeRows;
    addLabel(fmt::format("中国魂榜:{}", totals.empty() ? 0 : totals.front().value7), {ScreenCenter.x, 616},
             {.size = 22, .color = Colors::Yellow});
    addPanel("Common/shop_bg_3.png", Panel);
    rows_ = add<ChinaHeartDataLayer>(ListArea);
    LayerManage::backBtn(*this, [this] { menuReturnCallback(); });
}

void ChinaHeartLayer::updateData() {
    rows_->initData();
}

void ChinaHeartLayer::menuReturnCallback() {
    screens().ChinaHeartLayerToscene();
}

void ChinaHeartLayer::onEnter() {
    send(pt_ROLE_GetCLoveTop_REQ{.roleId = g_Player.roleId});
}

void ChinaHeartLayer::onExit() {
    rows_->clear();
}

}  // namespace bxxl
