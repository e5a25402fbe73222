/*
 * Passes skill answers and screen changes on to the training room, friend training and the
 * training record. An answer for the training room is dropped if that screen is not found, whereas
 * the other two screens are obtained first, so that their lists take the answer in any case.
 */
#include "character/skills/dai_lian_layer.h"
#include "character/skills/dai_lian_record_layer.h"
#include "character/skills/skill_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::changeSkillData(const RoleSkillData_NET& record) {
    auto* room = find<SkillLayer>();
    if (!room) return;
    room->list().changeData(record);
    room->changeBtmState();
}

void LayerManage::skillNetReceive() {
    if (auto* room = find<SkillLayer>()) room->list().netReceive();
}

void LayerManage::sceneToDaiLian(int32_t friendId, int32_t friendSchool) {
    if (currentScreen() == ScreenId::DaiLian) return;
    // Released first, because the screen may have been built by an answer, with 0 for friend and
    // school, and obtain would then not build one for this friend.
    release(ScreenId::DaiLian);
    obtain<DaiLianLayer>(ScreenId::DaiLian, friendId, friendSchool);
    enterFromCaller(ScreenId::DaiLian);
}

// An answer that comes while the training screen is not built builds it, unshown, so that it holds the answer.
void LayerManage::changeDaiLianData() {
    obtain<DaiLianLayer>(ScreenId::DaiLian, 0, 0).list().initData();
}

void LayerManage::changeDaiLianDatabySkillId(const RoleSkillData_NET& skill, const RoleSkillRecordData_NET& training) {
    obtain<DaiLianLayer>(ScreenId::DaiLian, 0, 0).list().ChangeDataBySkillId(skill, training);
}

void LayerManage::DaiLianNetReceive() {
    obtain<DaiLianLayer>(ScreenId::DaiLian, 0, 0).list().netReceive();
}

void LayerManage::changeDaiLianRecordData() {
    obtain<DaiLianRecordLayer>(ScreenId::DaiLianRecord).list().initData();
}

}  // namespace bxxl
