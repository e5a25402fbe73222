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
    release(ScreenId::DaiLian);
    obtain<DaiLianLayer>(ScreenId::DaiLian, friendId, friendSchool);
    enterFromCaller(ScreenId::DaiLian);
}

void LayerManage::changeDaiLianData() {
    if (auto* screen = find<DaiLianLayer>()) screen->list().initData();
}

void LayerManage::changeDaiLianDatabySkillId(const RoleSkillData_NET& skill, const RoleSkillRecordData_NET& training) {
    if (auto* screen = find<DaiLianLayer>()) screen->list().ChangeDataBySkillId(skill, training);
}

void LayerManage::changeDaiLianRecordData() {
    if (auto* screen = find<DaiLianRecordLayer>()) screen->list().initData();
}

}  // namespace bxxl
