/*
 * Shows a ranking as a draggable list under a title. Entering the screen sends the request; once
 * the answer is in the session, updateData() has the list rebuild all its rows from there. Leaving
 * clears them, so the next entry starts empty until its own answer comes.
 */
#include "social/rankings/china_heart_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/requests.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Size TitleBox{420, 40};
constexpr float TitleY = 620;
constexpr float ListTop = TitleY - TitleBox.height / 2;
constexpr Rect ListArea{0, 60, ScreenSize.width, ListTop - 60};
constexpr float RowHeight = 30;

}  // namespace

void ChinaHeartDataLayer::initData() {
    clear();
    const auto& ranking = session().heartRanking;
    // The lambda holds its own copy of the ranking, so building a row does not depend on the
    // session's list, which the next answer replaces.
    setRows(ranking.size(), RowHeight, [ranking](View& row, size_t index) {
        // Each row's texts stand on the line 30 below its top.
        const TextStyle style{.size = 24, .anchor = Anchor::Left, .maxWidth = 270};
        row.addLabel(ranking[index].text3, {70, 0}, style);
        row.addLabel(fmt::format("{}点", ranking[index].value7), {350, 0}, style);
    });
    SetTotalHeight(RowHeight * static_cast<float>(ranking.size()) + 100);
}

bool ChinaHeartDataLayer::onTouchBegan(const Touch& touch) {
    constexpr float Floor = 48;
    const float y = parent() ? parent()->toLocal(touch.location).y : touch.location.y;
    // Measured in the parent's coordinates, so the band from 48 to 600 stays put while the rows
    // scroll.
    return y > Floor && y < ListTop;
}

void ChinaHeartDataLayer::onDrag(const Touch& touch) {
    constexpr float Ceiling = 68;
    const float next = offset() + touch.delta().y;
    // With 20 rows the total height is 700, so a step beyond offset 68 + 700 - 600 = 168 is
    // dropped whole, not shortened. A list less than 532 high cannot leave 0.
    if (ListArea.top() + next > Ceiling + totalHeight()) return;
    setOffset(std::max(next, 0.f));
}

void ChinaHeartLayer::init() {
    addBackdrop("Common/bg.png");
    const auto& totals = session().rechargeRows;
    addLabel(fmt::format("中国魂榜:{}", totals.empty() ? 0 : totals.front().value7), {ScreenCenter.x, TitleY},
             {.size = 22, .color = Colors::Black, .box = TitleBox, .align = Align::Center, .vAlign = VAlign::Center});
    rows_ = add<ChinaHeartDataLayer>(ListArea);
    rows_->setZOrder(1);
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
