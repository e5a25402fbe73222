#include "union/news/union_dynamic_layer.h"

#include "character/member_head.h"
#include "ui/layer_manage.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 80;

void drawLine(View& row, const UnionMessageData& line) {
    const TextStyle style{.color = Parchment, .anchor = Anchor::Left, .maxWidth = 820};
    addMemberHead(row, {30, 12, 55, 55}, line.senderId, line.headKey, [] { screens().groupMessageToDetail(); });
    row.addLabel(line.senderName + "在" + line.time, {105, 55}, style);
    row.addLabel(line.text, {105, 24}, style);
    addRule(row);
}

}  // namespace

UnionDynamicInfoLayer::UnionDynamicInfoLayer(std::vector<UnionMessageData> news) : RectLayer({0, 76, 960, 560}) {
    const size_t count = news.size();
    setRows(count, RowHeight,
            [news = std::move(news)](View& row, size_t index) { drawLine(row, news[news.size() - 1 - index]); });
}

void UnionDynamicLayer::init() {
    buildFrame([] { screens().UnionDynamicToScene(); });
}

void UnionDynamicLayer::showUnionDynamicInfo(std::vector<UnionMessageData> news) {
    if (list_) list_->removeFromParent();
    list_ = add<UnionDynamicInfoLayer>(std::move(news));
    screens().disMissLoading();
}

void UnionDynamicLayer::onEnter() {
    HubPage::onEnter();
    if (std::exchange(asked_, true)) return;
    screens().showLoading();
    sendForOwnUnion<pt_Group_GetMessage_REQ>();
}

}  // namespace bxxl
