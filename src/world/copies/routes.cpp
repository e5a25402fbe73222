/*
 * Connects answers and menu actions to the two copy screens. The update routes do nothing when
 * their screen isn't found, so a late answer is harmless to them. Opening the gates obtains the
 * screen with its map number first, and then replaces the map menu by it.
 */
#include "ui/layer_manage.h"
#include "world/copies/copy_fight_layer.h"
#include "world/copies/recruit_copy_fight_layer.h"

namespace bxxl {

void LayerManage::updataEnterCopyFight() {
    if (auto* copy = find<CopyFightLayer>()) copy->updataEnterinformation();
}

void LayerManage::updataCopyFightResult(bool won, int32_t exp) {
    if (auto* copy = find<CopyFightLayer>()) copy->updataCopyFightResult(won, exp);
}

void LayerManage::mapMenuToRecruitCopyFight(int mapNumber) {
    obtain<RecruitCopyFightLayer>(ScreenId::RecruitCopyFight, mapNumber);
    replace(ScreenId::MapMenu, ScreenId::RecruitCopyFight);
}

void LayerManage::updataEnterRecruitCopyFight() {
    if (auto* gates = find<RecruitCopyFightLayer>()) gates->panel().initData();
}

void LayerManage::updataRecruitCopyFightResult(GateState state, int32_t gateId) {
    if (auto* gates = find<RecruitCopyFightLayer>()) gates->panel().updateShowbyid(state, gateId);
}

}  // namespace bxxl
