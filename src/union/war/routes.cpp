/*
 * Passes LayerManage's union war calls on to the war screen and to the arena inside it. Each
 * update looks the screen up anew and does nothing when there is none, so a late answer does no
 * harm to the display. The screen builds its arena on the first entry into the war, so the arena's
 * updates need a second check.
 */
#include "protocol/display/player_data.h"
#include "ui/layer_manage.h"
#include "union/war/union_fight_layer.h"
#include "union/war/union_hero_list_layer.h"

namespace bxxl {
namespace {

UnionFightLayer* builtArena() {
    // The result is null both without a war screen and without an arena, so callers have just one
    // test to make.
    const auto* war = screens().find<UnionHeroListLayer>();
    return war ? war->arena() : nullptr;
}

}  // namespace

void LayerManage::sceneToUnionHeroList() {
    // Coming from the union hub asks for the previous period, coming from elsewhere for the
    // current one. The caller is read here, ahead of the switch to the new screen.
    obtain<UnionHeroListLayer>(ScreenId::UnionHeroList,
                               currentScreen() == ScreenId::UnionHub ? WarPeriod::Previous : WarPeriod::Current);
    enterFromCaller(ScreenId::UnionHeroList);
    // Its only way out is the compact bar's; over the union list the bars are still the main menu's full ones.
    showStatusBars();
}

void LayerManage::UnionHeroListToScene() {
    returnToCaller(ScreenId::UnionHeroList);
}

void LayerManage::updataUnionHeroList(size_t start, size_t count, WarRanking ranking) {
    if (auto* war = find<UnionHeroListLayer>()) war->updataList(start, count, ranking);
}

void LayerManage::setUnionPlayerSimpleData(const PlayerSimpleData& summary, WarRanking ranking) {
    if (auto* war = find<UnionHeroListLayer>()) war->setPlayerSimpleData(summary, ranking);
}

void LayerManage::updataUnionHeroListBut(WarEntry entry) {
    if (auto* war = find<UnionHeroListLayer>()) war->updateUnionWarBut(entry);
}

void LayerManage::updataUnionFight() {
    if (auto* arena = builtArena()) arena->updataEnterinformation();
}

void LayerManage::updataUnionFightBase(const UnionItemSimpleData& own, const UnionItemSimpleData& opponent,
                                       int32_t opponentScore) {
    if (auto* arena = builtArena()) arena->updataEnterinformationbase(own, opponent, opponentScore);
}

}  // namespace bxxl
