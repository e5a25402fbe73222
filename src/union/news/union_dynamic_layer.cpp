#include "union/news/union_dynamic_layer.h"

#include "character/member_head.h"
#include "ui/layer_manage.h"
#include "ui/widgets/separator.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 80;
constexpr float HeightPerLine = 95;  // the list scrolls over more than its rows take

void drawLine(View& row, const UnionMessageData& line) {
    const TextStyle style{.color = Parchment, .anchor = Anchor::BottomLeft};
    addMemberHead(row, {30, RowHeight / 2 - 27.5f, 55, 55}, line.senderId, line.headKey,
                  [] { screens().groupMessageToDetail(); });
    row.addLabel(line.senderName + "在" + line.time, {30 + 55 + 20, 40}, style);
    row.addLabel(line.text, {30 + 55 + 20, 5}, style);
    addSeparator(row, {30, RowHeight}, 900);
}

}  // namespace

// The newest line's top is at the screen's top; the foot stays clear of the return bar.
UnionDynamicInfoLayer::UnionDynamicInfoLayer(std::vector<UnionMessageData> news) : RectLayer({0, 76, 640, 564}) {
    const size_t count = news.size();
    setRows(count, RowHeight,
            [news = std::move(news)](View& row, size_t index) { drawLine(row, news[news.size() - 1 - index]); });
    SetTotalHeight(HeightPerLine * static_cast<float>(count));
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
