/*
 * Passes bounty calls on to HitLayer: opening the price popup goes straight to its static method,
 * while the two answers are dropped when no such board is found.
 */
#include "ui/layer_manage.h"
#include "world/bounty/hit_layer.h"

namespace bxxl {

void LayerManage::openHitPlayerLayer(View& parent, int32_t roleId, int32_t level, const std::string& headPath) {
    HitLayer::openHitPlayerLayer(parent, roleId, level, headPath);
}

void LayerManage::updateHitListRESP(std::vector<Criminal_NET> entries) {
    if (auto* board = find<HitLayer>()) board->showHitList(std::move(entries));
}

void LayerManage::changeHitFightRESP() {
    if (auto* board = find<HitLayer>()) board->HitFightRESP();
}

}  // namespace bxxl
