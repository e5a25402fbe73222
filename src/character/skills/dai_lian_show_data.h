#pragma once

#include "character/skills/skill_card.h"

namespace bxxl {

struct RoleSkillData_NET;

// A friend's skill, with what training it on the friend's behalf costs.
class DaiLianShowData : public SkillCard {
public:
    // The server's verdict on a skill; it may send others.
    enum class State : int32_t { Unknown = 0, LevelLocked = 2, WeaponMissing = 5, Trainable = 6 };

    DaiLianShowData(SkillItemData skill, State state, int32_t times, Callback onTrain);

    void init() override;
    void changeData(const RoleSkillData_NET& record, int32_t times);
    // Takes the button away once the player can no longer pay.
    void checkMeans();

private:
    int64_t price() const { return skill_.cost / 2; }
    void showFigures();

    State state_;
    int32_t times_;
    std::shared_ptr<Label> timesLabel_;
};

}  // namespace bxxl
