/*
 * Runs a skill's card in the training room: its figures, its bonus text and the choice between the
 * study button and an obstacle. init creates the labels before showFigures fills them. Later,
 * changeData takes in a record and rewrites the figures, while updateStatus alone decides anew
 * about the button, so a caller that needs both calls both. General skills lead to a book where
 * others show their weapon.
 */
#include "character/skills/skill_show_data.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "character/skills/skill_catalog.h"
#include "ui/layer_manage.h"

namespace bxxl {

void SkillShowData::init() {
    addFrame();
    layer_ = addLabel({}, {290, 148}, {.size = 18, .maxWidth = 270});
    maxLayer_ = addLabel({}, {95, 34}, {.size = 18, .color = Colors::Red});
    bonus_ = addLabel(fmt::sprintf("+%.0f%%\n", skill_.bonus * 100) + secondBonusText(), {290, 100},
                      {.size = 18, .color = Colors::Yellow, .box = {270, 0}, .align = Align::Center});
    showFigures();
    if (skill_.neededWeapon || isGeneralSkill(skill_)) addWeaponButton();
    if (!isPartnerSkill(skill_)) {
        addButton({"Common/dunwu_normal.png", "Common/dunwu_highlight.png", "Skill/dunwu3.png"}, {226, 34},
                  [this] { menuInsightCallBack(); });
    }

    if (std::string text = obstacle(); !text.empty()) return showStatus(std::move(text));
    // Only init words a lack of silver on the card. A later updateStatus clears this text and puts
    // the button there.
    if (!isPartnerSkill(skill_) && g_Player.silver < skill_.cost) return showStatus("银两不够");
    showButton({"Common/liangong_normal.png", "Common/liangong_highlight.png"});
}

void SkillShowData::addWeaponButton() {
    addButton("Skill/skill_wbg.png", WeaponPlace, [this] { menuWeaponCallback(); });
    // General skills branch off before neededWeapon is read, as they get this button even without
    // a weapon. For other skills the caller has made sure that there is one.
    if (!isGeneralSkill(skill_)) {
        addPicture(skill_.neededWeapon->iconPath, WeaponPlace, {.scale = 0.8f});
        return;
    }
    addPicture("Weapon/jinengshu.png", WeaponPlace + Point{0, 12}, {.scale = 0.6f});
    addLabel("点击升级", WeaponPlace - Point{0, 30}, {.size = 18, .color = Colors::Red});
}

void SkillShowData::showFigures() {
    // Layers count from 0 but are shown from 1, so layer 0 reads as 1. Widening before the
    // addition keeps the largest 32-bit layer from overflowing.
    const int64_t layer = int64_t{skill_.layer} + 1;
    if (isPartnerSkill(skill_)) {
        showCost(fmt::sprintf("%s:%d", "爱情值", skill_.loveNeeded));
        layer_->setText(fmt::sprintf("%d%s", layer, "层"));
        return;
    }
    showCost(silverCost(skill_.cost));
    layer_->setText(fmt::sprintf("%d%s(%lld/%lld)", layer, "层", skill_.progress, skill_.needed));
    if (isGeneralSkill(skill_)) maxLayer_->setText(fmt::sprintf("%s%2d%s", "能够练完", skill_.maxLayer, "层"));
}

std::string SkillShowData::secondBonusText() const {
    // The order must follow the values of SkillBonus: value 1 takes the first name. A value beyond
    // the four names makes at() throw.
    constexpr std::array names{"忽视防守", "强攻", "忽视进攻", "闪避"};
    if (skill_.secondBonusKind == SkillBonus::None) return {};
    return fmt::sprintf(" %s %.0f%%", names.at(static_cast<size_t>(skill_.secondBonusKind) - 1),
                        skill_.secondBonus * 100);
}

// Gives the first obstacle that applies, level before love value before weapon, or an empty text
// if nothing but silver could stand in the way.
std::string SkillShowData::obstacle() const {
    if (g_Player.level < skill_.unlockLevel) return levelLock();
    if (isPartnerSkill(skill_) && g_Player.loveValue < skill_.loveNeeded) return "爱情值不够";
    if (skill_.neededWeapon && ownedWeapons(skill_.neededWeapon->code) < 1) return "武器不足";
    return {};
}

void SkillShowData::updateStatus() {
    if (std::string text = obstacle(); !text.empty()) return showStatus(std::move(text));
    showButton({"Skill/skill_button.png", "", "Skill/skill_button_BW.png"});
}

void SkillShowData::changeData(const RoleSkillData_NET& record) {
    const int32_t layerBefore = skill_.layer;
    applyRecord(skill_, record);
    showFigures();
    // The arrow marks a change of layer. A record that only moves the progress, or repeats the
    // same layer, leaves the bonus text alone.
    if (skill_.layer == layerBefore) return;
    bonus_->setText(fmt::sprintf("-->%s +%.0f%%\n", "攻/防", skill_.bonus * 100) + secondBonusText());
}

void SkillShowData::openNextLayer() const {
    // With layers open up to 2, this asks for the book for layer 3.
    screens().useSkillBookItem(skill_.skillId, skill_.maxLayer + 1);
}

void SkillShowData::menuWeaponCallback() const {
    if (isGeneralSkill(skill_)) return openNextLayer();
    // The copy keeps the source text worded for this room. Only owned and equipped are refreshed,
    // and they keep their old values if the weapon is not found.
    WeaponData weapon = *skill_.neededWeapon;
    if (const auto now = findWeapon(weapon.code)) {
        weapon.owned = now->owned;
        weapon.equipped = now->equipped;
    }
    screens().popupWeapon(weapon, WeaponPopupMode::View);
}

void SkillShowData::menuInsightCallBack() const {
    screens().useInsightItem(skill_.skillId);
}

}  // namespace bxxl
