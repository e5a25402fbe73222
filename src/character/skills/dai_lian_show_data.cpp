/*
 * Builds a card for training a friend's skill at half its cost, and keeps the price and the count
 * up to date. After init has chosen between a reason and the button, checkMeans can replace the
 * button with a reason but does not bring it back.
 */
#include "character/skills/dai_lian_show_data.h"

#include "character/player_attribute.h"
#include "character/skills/skill_catalog.h"

namespace bxxl {

DaiLianShowData::DaiLianShowData(SkillItemData skill, State state, int32_t times, Callback onTrain)
    : SkillCard(std::move(skill), std::move(onTrain)), state_(state), times_(times) {}

void DaiLianShowData::init() {
    addFrame(Heading::FromTheLeft);
    // 20 left of the name and 45 below it.
    timesLabel_ = addLabel({}, {96, 163}, {.size = 24, .anchor = Anchor::Left});
    showFigures();
    if (skill_.neededWeapon) {
        addPicture("Skill/skill_wbg.png", WeaponPlace);
        addPicture(skill_.neededWeapon->iconPath, WeaponPlace, {.scale = 0.5f});
    }

    // A level lock hides a lack of silver, which in turn hides a missing weapon. With enough
    // silver, a state not named here shows neither text nor button.
    if (state_ == State::LevelLocked) return showStatus(levelLock());
    if (g_Player.silver < price()) return showStatus("银两不够");
    if (state_ == State::WeaponMissing && skill_.neededWeapon) return showStatus("武器不足");
    if (state_ == State::Trainable) showButton({"Skill/skill_button.png", "", "Skill/skill_button_BW.png"});
}

void DaiLianShowData::showFigures() {
    // price() drops the half: a cost of 25 shows as 12.
    showCost(silverCost(price()));
    timesLabel_->setText(fmt::sprintf("已代练：%d次", times_));
}

void DaiLianShowData::changeData(const RoleSkillData_NET& record, int32_t times) {
    applyRecord(skill_, record);
    times_ = times;
    showFigures();
}

void DaiLianShowData::checkMeans() {
    if (showsStatus()) return;
    // Both are tried: a row short of both says qi.
    if (g_Player.silver < price()) showStatus("银两不够");
    if (g_Player.gas < 0) showStatus("气不足");
}

}  // namespace bxxl
