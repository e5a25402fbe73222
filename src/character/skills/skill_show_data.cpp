#include "character/skills/skill_show_data.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "character/skills/skill_catalog.h"
#include "ui/layer_manage.h"

namespace bxxl {

void SkillShowData::init() {
    addFrame();
    layer_ = addLabel({}, {254, 145}, {.size = 18});
    maxLayer_ = addLabel({}, {90, 30}, {.size = 18, .color = Colors::Red});
    bonus_ = addLabel(fmt::sprintf("+%.0f%%\n", skill_.bonus * 100) + secondBonusText(), {274, 95},
                      {.size = 18, .color = Colors::Yellow});
    showFigures();
    if (skill_.neededWeapon || isGeneralSkill(skill_)) addWeaponButton();
    if (!isPartnerSkill(skill_)) {
        addButton({"Common/dunwu_normal.png", "Common/dunwu_highlight.png", "Skill/dunwu3.png"}, {210, 31},
                  [this] { menuInsightCallBack(); });
    }

    // At build silver is weighed before the weapon; on entering it is not weighed at all.
    if (std::string text = lockOrLove(); !text.empty()) return showStatus(std::move(text));
    if (!isPartnerSkill(skill_) && g_Player.silver < skill_.cost) return showStatus("银两不够");
    if (lacksWeapon()) return showStatus("武器不足");
    showButton({"Common/liangong_normal.png", "Common/liangong_highlight.png"});
}

void SkillShowData::addWeaponButton() {
    addButton("Skill/skill_wbg.png", WeaponPlace, [this] { menuWeaponCallback(); });
    if (!isGeneralSkill(skill_)) {
        addPicture(skill_.neededWeapon->iconPath, WeaponPlace, {.scale = 0.5f});
        return;
    }
    addPicture("Weapon/jinengshu.png", WeaponPlace, {.scale = 0.5f});
    addLabel("点击升级", WeaponPlace - Point{0, 20}, {.size = 18, .color = Colors::Red});
}

void SkillShowData::showFigures() {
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
    constexpr std::array names{"忽视防守", "强攻", "忽视进攻", "闪避"};
    if (skill_.secondBonusKind == SkillBonus::None) return {};
    return fmt::sprintf(" %s %.0f%%", names.at(static_cast<size_t>(skill_.secondBonusKind) - 1),
                        skill_.secondBonus * 100);
}

std::string SkillShowData::lockOrLove() const {
    if (g_Player.level < skill_.unlockLevel) return levelLock();
    if (isPartnerSkill(skill_) && g_Player.loveValue < skill_.loveNeeded) return "爱情值不够";
    return {};
}

bool SkillShowData::lacksWeapon() const {
    return skill_.neededWeapon && ownedWeapons(skill_.neededWeapon->code) < 1;
}

std::string SkillShowData::obstacle() const {
    if (std::string text = lockOrLove(); !text.empty()) return text;
    return lacksWeapon() ? "武器不足" : "";
}

void SkillShowData::updateStatus() {
    if (std::string text = obstacle(); !text.empty()) return showStatus(std::move(text));
    showButton({"Skill/skill_button.png", "", "Skill/skill_button_BW.png"});
}

void SkillShowData::checkLove() {
    if (isPartnerSkill(skill_) && g_Player.loveValue < skill_.loveNeeded && !showsStatus()) showStatus("爱情值不够");
}

void SkillShowData::changeData(const RoleSkillData_NET& record) {
    const int32_t layerBefore = skill_.layer;
    applyRecord(skill_, record);
    showFigures();
    if (skill_.layer == layerBefore) return;
    bonus_->setText(fmt::sprintf("-->%s +%.0f%%", "攻/防", skill_.bonus * 100) + secondBonusText());
}

void SkillShowData::openNextLayer() const {
    screens().useSkillBookItem(skill_.skillId, skill_.maxLayer + 1);
}

void SkillShowData::menuWeaponCallback() const {
    if (isGeneralSkill(skill_)) return openNextLayer();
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
