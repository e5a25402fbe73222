/*
 * Hands arena updates to the tournament's screens, which are looked up by type, and drops an
 * update whose screen is not found.
 */
#include "social/tournament/arena_layer.h"
#include "social/tournament/arena_ranking_layer.h"
#include "social/tournament/ranking_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::updataEnterArena() {
    // RankingLayer carries the same panel inside it, so the panel is refreshed under either of the
    // two screen ids.
    if (currentScreen() != ScreenId::Arena && currentScreen() != ScreenId::ArenaRanking) return;
    if (auto* panel = find<ArenaLayer>()) panel->updataEnterinformation();
}

void LayerManage::updataAreanRandingList(size_t start, size_t count) {
    if (auto* tournament = find<RankingLayer>()) tournament->ranking().updataList(start, count);
}

void LayerManage::setAreanRandingSimpleData(const PlayerSimpleData& summary) {
    if (auto* tournament = find<RankingLayer>()) tournament->ranking().setPlayerItemData(summary);
}

}  // namespace bxxl
