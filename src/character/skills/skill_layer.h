#pragma once

#include "character/skills/skill_data_layer.h"
#include "ui/screen.h"

namespace bxxl {

// The training room: the player's skills over a line that sums up their bonuses.
class SkillLayer : public Screen {
public:
    void init() override;
    void UpdataGuide() override;

    SkillDataLayer& list() const { return *list_; }
    void changeBtmState();
    void menuReturnCallback();

protected:
    void onEnter() override;

private:
    std::shared_ptr<SkillDataLayer> list_;
    std::shared_ptr<Label> bottomLine_;
};

}  // namespace bxxl
