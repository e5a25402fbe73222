/*
 * Keeps the listed unions sorted and shows a row for each. A new union is put in its place and the
 * rows are built anew, a removed one takes only its own row along, and a leader's head changes
 * pictures alone. Rows are found by their position, so unions_ and rows_ have to change together.
 */
#include "union/list/union_item_list_layer.h"

#include <algorithm>

#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/widgets/head_picture.h"
#include "union/union_texts.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 100;
constexpr float HeadScale = 0.6f;

}  // namespace

UnionItemLayer::UnionItemLayer(const UnionItemSimpleData& summary, Callback onEnterUnion) {
    constexpr TextStyle figures{.anchor = Anchor::Left};
    const Size picture = headPictureSize();
    // For a picture 100 by 100 this is x 25 + 45 = 70 and y 100 - 15 - 25 = 60, and the texts
    // start at x 135.
    const Point head{0.25f * picture.width + 45, RowHeight - 15 - 0.25f * picture.height};
    head_ = addAt<HeadPicture>(head, HeadScale);
    head_->showPath(summary.leaderHeadPath);
    addLabel(summary.name, {head.x + 65, 90}, {.size = 24, .anchor = Anchor::Left});
    addLabel(fmt::sprintf("等级:%d %s", summary.level, activityLine(summary.activity)), {head.x + 65, 65}, figures);
    addLabel(bonusLine(summary.bonus), {head.x + 65, 40}, figures);
    addPicture("Common/line.png", {ScreenCenter.x, 20});
    addButton("Common/enter_btn.png", {420, 50}, std::move(onEnterUnion));
}

UnionItemListLayer::UnionItemListLayer(Rect area, std::function<void(int32_t)> onEnterUnion)
    : RectLayer(area), onEnterUnion_(std::move(onEnterUnion)) {}

void UnionItemListLayer::setData(const UnionItemSimpleData& summary) {
    // With active bonuses 9 and 5 before an idle union, a new active 5 goes in front of the old 5
    // and a 2 in front of the idle one. An idle newcomer displaces nobody and goes to the end.
    const auto givesWay = [&](const UnionItemSimpleData& listed) {
        return summary.activity != 0 && (listed.activity == 0 || listed.bonus <= summary.bonus);
    };
    unions_.insert(std::ranges::find_if(unions_, givesWay), summary);
    showRows();
    // A head that the session knows already comes back at once.
    if (summary.leaderHeadKey != "0") getUseHead(summary.leaderId, HeadTarget::UnionList);
}

void UnionItemListLayer::delData(int32_t unionId) {
    const auto found = std::ranges::find(unions_, unionId, &UnionItemSimpleData::unionId);
    if (found == unions_.end()) return;
    // The position is worked out before either erase, since erasing from unions_ invalidates
    // found.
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
    // Heads that arrive before the timer runs are gathered here, and one run shows them all.
    headsWaiting_.push_back(leaderId);
    // The rows stay where they are: only their pictures change.
    scheduleOnce("updatetimer", 0, [this] {
        for (size_t index = 0; index < unions_.size(); ++index) {
            const UnionItemSimpleData& listed = unions_[index];
            if (std::ranges::find(headsWaiting_, listed.leaderId) != headsWaiting_.end() &&
                !listed.leaderHeadPath.empty()) {
                rows_[index]->head().showPath(listed.leaderHeadPath);
            }
        }
        headsWaiting_.clear();
    });
}

void UnionItemListLayer::showRows() {
    const float kept = offset();
    clear();
    rows_.clear();
    for (const UnionItemSimpleData& summary : unions_) {
        // The id is copied because summary refers into unions_, whose elements move when a union
        // comes or goes.
        const Callback enter = [this, id = summary.unionId] { onEnterUnion_(id); };
        rows_.push_back(addRow<UnionItemLayer>(RowHeight, summary, enter).get());
    }
    scrollTo(kept);
}

}  // namespace bxxl
