#pragma once

#include "character/skills/skill_card.h"

namespace bxxl {

struct RoleSkillData_NET;

// A skill's card in the training room.
class SkillShowData : public SkillCard {
public:
    SkillShowData(SkillItemData skill, Callback onStudy) : SkillCard(std::move(skill), std::move(onStudy)) {}

    void init() override;
    void changeData(const RoleSkillData_NET& record);
    // Decides anew between the study button and an obstacle. Too little silver is left for the button to explain.
    void updateStatus();
    // A partner skill whose love value the player no longer has gives up its study button.
    void checkLove();
    // Offers the book that opens a general skill's next layer.
    void openNextLayer() const;

private:
    void addWeaponButton();
    void showFigures();
    std::string secondBonusText() const;
    std::string obstacle() const;
    std::string lockOrLove() const;
    bool lacksWeapon() const;
    void menuWeaponCallback() const;
    void menuInsightCallBack() const;

    std::shared_ptr<Label> layer_;
    std::shared_ptr<Label> maxLayer_;
    std::shared_ptr<Label> bonus_;
};

}  // namespace bxxl
