/*
 * Shows a friend's trainable skills as a scrolling list and sends training requests from it.
 * initData builds one card per skill by joining the school's skills with the session's friend
 * skills, results and training records. A request puts up the loading overlay; the answer only
 * sets a flag through netReceive, and a one-second timer takes the overlay away once it finds the
 * flag.
 */
#include "character/skills/dai_lian_layer.h"

#include "character/player_attribute.h"
#include "character/skills/skill_catalog.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 230;
// The list draws over the whole screen, its rows hanging from the list's top below the hint.
constexpr Rect Viewport{0, -10, 960, 720};
constexpr float ListTop = 580;
constexpr float LowestTouch = 48;
// How far above the bottom bar the end of the list may be lifted.
constexpr float LiftAboveBar = 68;
constexpr float CardLeft = 258;  // the card is centred on the screen

DaiLianShowData::State stateOf(const SkillItemData& skill) {
    using State = DaiLianShowData::State;
    // The starting state holds only if the server sent no result for the skill. A matching result
    // replaces it, and the last match wins; value2 is taken as the number of a State.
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
    // Emptied together with the rows, or later updates would go to cards that are no longer in the
    // list.
    skills_.clear();
    // An empty row that pushes the first card down to the list's top: the viewport ends at 710, so
    // it is 710 - 580 = 130 high.
    addRow(Viewport.top() - ListTop);
    for (SkillItemData& skill : trainableSkills(friendSchool_)) {
        if (isPartnerSkill(skill)) continue;
        applyRecords(skill, session().friendSkills);
        const int32_t id = skill.skillId;
        View& row = addRow(RowHeight);
        auto card =
            row.add<DaiLianShowData>(skill, stateOf(skill), timesTrained(id), [this, id] { menuItemCallBack(id); });
        card->setPosition({CardLeft, 0});
        skills_.push_back(std::move(card));
    }
    constexpr float Margin = 100;  // below the last row
    const float total = RowHeight * static_cast<float>(skills_.size()) + Margin;
    // The list may rise until its end is the given height above the screen's bottom.
    SetTotalHeight(total + Viewport.height - (ListTop - LiftAboveBar));
}

int32_t DaiLianDataLayer::timesTrained(int32_t skillId) const {
    int32_t times = 0;
    for (const RoleSkillRecordData_NET& record : session().trainingRecords) {
        // A record must match both skill and friend. Without one the count is 0; with several the
        // last one counts.
        if (record.value4 == skillId && record.value3 == friendId_) times = record.value5;
    }
    return times;
}

void DaiLianDataLayer::ChangeDataBySkillId(const RoleSkillData_NET& skill, const RoleSkillRecordData_NET& training) {
    for (const auto& row : skills_) {
        if (row->skill().skillId == training.value4) row->changeData(skill, training.value5);
        // Runs for every card, not just the trained one, since the answer has already stored a new
        // role record by then.
        row->checkMeans();
    }
}

void DaiLianDataLayer::menuItemCallBack(int32_t skillId) {
    send(pt_ROLE_SkillStudy2_REQ{.roleId = g_Player.roleId, .friendId = friendId_, .skillId = skillId});
    // Clears the mark of any earlier answer, which would otherwise let the next tick remove the
    // new overlay too early.
    answered_ = false;
    screens().showLoading();
    overlayShown_ = true;
    SoundPlay::LianGongEffectPlay();
}

bool DaiLianDataLayer::onTouchBegan(const Touch& touch) {
    // The viewport covers the whole screen, so without this test a touch on the hint or the bottom
    // bar would also reach the list.
    if (touch.location.y < LowestTouch || touch.location.y > ListTop) return false;
    return RectLayer::onTouchBegan(touch);
}

void DaiLianDataLayer::onEnter() {
    RectLayer::onEnter();
    // Runs only while the list is on stage; onExit stops it by the same name.
    schedule("answer", 1.0f, [this] { updateTime(); });
}

void DaiLianDataLayer::onExit() {
    unschedule("answer");
    RectLayer::onExit();
}

void DaiLianDataLayer::updateTime() {
    // Both flags are needed, so an answer without an overlay changes nothing. The overlay stays up
    // to a second after the answer.
    if (!answered_ || !overlayShown_) return;
    answered_ = overlayShown_ = false;
    screens().disMissLoading();
}

void DaiLianLayer::init() {
    addBackdrop("Common/bg.png");
    addLabel("提示：代练功夫费用减半，但需消耗气。", {ScreenCenter.x, 600},
             {.size = 22, .color = Colors::Yellow, .box = {420, 40}, .align = Align::Center});
    // Created without rows; initData must be called once the session holds the friend's lists.
    // Until init has run, list() has nothing to refer to.
    list_ = add<DaiLianDataLayer>(Viewport, friendId_, friendSchool_);
    LayerManage::backBtn(*this, [] { screens().DaiLianToScene(); });
}

}  // namespace bxxl
