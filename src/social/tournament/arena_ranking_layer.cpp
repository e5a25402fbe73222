#include "social/tournament/arena_ranking_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{59, 36, 620, 444};
// The answer marks the first seven rows, and the list queues the first nine; dragging queues no more.
constexpr size_t RowsMarked = 7;
constexpr FriendItemListLayer::Loading RankingLoading{.rowsAtInsertion = 9, .onDrag = false};

}  // namespace

ArenaRankingLayer::ArenaRankingLayer() : FriendItemListLayer(ListArea, ListType::Tournament, RankingLoading) {}

void ArenaRankingLayer::updataList(size_t start, size_t count) {
    const std::vector<int32_t>& ids = session().arenaRanking;
    for (size_t index = start; index < std::min(start + count, ids.size()); ++index) {
        insertNeedList(ids[index], start == 0 && index < RowsMarked, RowType::Tournament);
    }
}

void ArenaRankingLayer::onEnter() {
    // Not on leaving: an answer may still arrive after that, and its order would outlast the next one.
    removeAllItems();
    FriendItemListLayer::onEnter();
    send(pt_ROLE_ArenaTop_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
