#include "social/tournament/arena_ranking_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "social/tournament/arena_week_record_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{55, 28, 628, 454};
// The answer marks the first seven rows, and the list queues the first nine; dragging queues no more.
constexpr size_t RowsMarked = 7;
constexpr FriendItemListLayer::Loading RankingLoading{.rowsAtInsertion = 9, .onDrag = false};

}  // namespace

// The list stands at its clip's left edge.
ArenaRankingLayer::ArenaRankingLayer() : BouncesBack(ListArea, ListType::Tournament, RankingLoading) {
    setListX(ListArea.x);
    canDrag = nullptr;  // the guide does not hold this list
}

void ArenaRankingLayer::updataList(size_t start, size_t count) {
    const std::vector<int32_t>& ids = session().arenaRanking;
    for (size_t index = start; index < std::min(start + count, ids.size()); ++index) {
        insertNeedList(ids[index], start == 0 && index < RowsMarked, RowType::Tournament);
    }
}

void ArenaRankingLayer::setPlayerItemHead(int32_t roleId, const std::string& path) {
    if (auto* champions = screens().find<ArenaWeekRecordLayer>()) champions->list().setHeadPath(roleId, path);
    BouncesBack::setPlayerItemHead(roleId, path);
}

void ArenaRankingLayer::onEnter() {
    // Not on leaving: an answer may still arrive after that, and its order would outlast the next one.
    removeAllItems();
    BouncesBack::onEnter();
    send(pt_ROLE_ArenaTop_REQ{.roleId = g_Player.roleId});
}

float tournamentRest(const Touch& touch, Rect viewport, float offset, float contentHeight) {
    const float top = viewport.top() + offset;
    if (touch.location.y > touch.start.y && top > contentHeight) return contentHeight - viewport.top();
    if (touch.location.y < touch.start.y && top < viewport.top()) return 0;
    return offset;
}

float ArenaRankingLayer::restingAfter(const Touch& touch) const {
    return tournamentRest(touch, ListArea, offset(), totalHeight());
}

}  // namespace bxxl
