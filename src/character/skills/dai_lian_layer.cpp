#include "character/skills/dai_lian_layer.h"

#include "character/player_attribute.h"
#include "character/skills/skill_catalog.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 230;

DaiLianShowData::State stateOf(const SkillItemData& skill) {
    using State = DaiLianShowData::State;
    State state = isGeneralSkill(skill) ? State::Trainable : State::Unknown;
    for (const RoleSkillRecordResultData_NET& result : session().trainingResults) {
        if (result.value1 == skill.skillId) state = static_cast<State>(result.value2);
    }
    return state;
}

}  // namespace

DaiLianDataLayer::DaiLianDataLayer(Rect viewport, int32_t friendId, int32_t friendSchool)
    : RectLayer(viewport), friendId_(friendId), friendSchool_(friendSchool) {}

void DaiLianDataLayer::initData() {
    clear();
    skills_.clear();
    for (SkillItemData& skill : trainableSkills(friendSchool_)) {
        if (isPartnerSkill(skill)) continue;
        applyRecords(skill, session().friendSkills);
        const int32_t id = skill.skillId;
        skills_.push_back(addRow<DaiLianShowData>(RowHeight, skill, stateOf(skill), timesTrained(id),
                                                  [this, id] { menuItemCallBack(id); }));
    }
    constexpr float Margin = 100;  // below the last row
    SetTotalHeight(RowHeight * static_cast<float>(skills_.size()) + Margin);
}

int32_t DaiLianDataLayer::timesTrained(int32_t skillId) const {
    int32_t times = 0;
    for (const RoleSkillRecordData_NET& record : session().trainingRecords) {
        if (record.value4 == skillId && record.value3 == friendId_) times = record.value5;
    }
    return times;
}

void DaiLianDataLayer::ChangeDataBySkillId(const RoleSkillData_NET& skill, const RoleSkillRecordData_NET& training) {
    for (const auto& row : skills_) {
        if (row->skill().skillId == training.value4) row->changeData(skill, training.value5);
        row->checkMeans();
    }
}

void DaiLianDataLayer::menuItemCallBack(int32_t skillId) {
    send(pt_ROLE_SkillStudy2_REQ{.roleId = g_Player.roleId, .friendId = friendId_, .skillId = skillId});
    answered_ = false;
    screens().showLoading();
    overlayShown_ = true;
    SoundPlay::LianGongEffectPlay();
}

void DaiLianDataLayer::onEnter() {
    RectLayer::onEnter();
    schedule("answer", 1.0f, [this] { updateTime(); });
}

void DaiLianDataLayer::onExit() {
    unschedule("answer");
    RectLayer::onExit();
}

void DaiLianDataLayer::updateTime() {
    if (!answered_ || !overlayShown_) return;
    answered_ = overlayShown_ = false;
    screens().disMissLoading();
}

void DaiLianLayer::init() {
    addBackdrop("Common/bg.png");
    addLabel("提示：代练功夫费用减半，但需消耗气。", {ScreenCenter.x, 600},
             {.size = 22, .color = Colors::Yellow, .box = {420, 40}, .align = Align::Center});
    list_ = add<DaiLianDataLayer>(Rect{258, 76, 444, 504}, friendId_, friendSchool_);
    LayerManage::backBtn(*this, [] { screens().DaiLianToScene(); });
}

}  // namespace bxxl
