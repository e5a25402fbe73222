#include "union/list/union_item_list_layer.h"

#include <algorithm>

#include "net/player_session.h"
#include "ui/widgets/head_picture.h"
#include "union/union_texts.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 100;

}  // namespace

UnionItemLayer::UnionItemLayer(const UnionItemSimpleData& summary, Callback onEnterUnion) {
    const TextStyle figures{.color = Parchment, .anchor = Anchor::Left};
    addAt<HeadPicture>({72, 52}, 72.f)->showPath(summary.leaderHeadPath);
    addLabel(summary.name, {137, 78}, {.size = 24, .anchor = Anchor::Left, .maxWidth = 600});
    addLabel(fmt::sprintf("等级:%d %s", summary.level, activityLine(summary.activity)), {137, 49}, figures);
    addLabel(bonusLine(summary.bonus), {137, 23}, figures);
    addPanel("Common/line.png", {30, 0, 900, 4});
    addButton("Common/enter_btn.png", {880, 52}, std::move(onEnterUnion), {.scale = 1.2f});
}

UnionItemListLayer::UnionItemListLayer(Rect area, std::function<void(int32_t)> onEnterUnion)
    : RectLayer(area), onEnterUnion_(std::move(onEnterUnion)) {}

void UnionItemListLayer::setData(const UnionItemSimpleData& summary) {
    const auto givesWay = [&](const UnionItemSimpleData& listed) {
        return summary.activity != 0 && (listed.activity == 0 || listed.bonus <= summary.bonus);
    };
    unions_.insert(std::ranges::find_if(unions_, givesWay), summary);
    showRows();
}

void UnionItemListLayer::delData(int32_t unionId) {
    const auto found = std::ranges::find(unions_, unionId, &UnionItemSimpleData::unionId);
    if (found == unions_.end()) return;
    const auto row = rows_.begin() + (found - unions_.begin());
    removeRow(**row, AfterRemoval::KeepPlaces);
    unions_.erase(found);
    rows_.erase(row);
}

void UnionItemListLayer::setHeadPath(int32_t leaderId, const std::string& path) {
    session().headPaths.try_emplace(leaderId, path);
    for (UnionItemSimpleData& listed : unions_) {
        if (listed.leaderId == leaderId) listed.leaderHeadPath = path;
    }
    scheduleOnce("updatetimer", 0, [this] { showRows(); });
}

void UnionItemListLayer::showRows() {
    const float kept = offset();
    clear();
    rows_.clear();
    for (const UnionItemSimpleData& summary : unions_) {
        const Callback enter = [this, id = summary.unionId] { onEnterUnion_(id); };
        rows_.push_back(addRow<UnionItemLayer>(RowHeight, summary, enter).get());
    }
    scrollTo(kept);
}

}  // namespace bxxl
