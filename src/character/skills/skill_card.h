#pragma once

#include "protocol/display/skill_data.h"
#include "ui/view.h"

namespace bxxl {

// What the cards of the training room and of friend training share: a skill's name and cost, and a button that gives
// way to the reason why it cannot be trained.
class SkillCard : public View {
public:
    const SkillItemData& skill() const { return skill_; }
    // Within the card; empty while there is no button.
    Rect buttonBounds() const { return button_ ? button_->bounds() : Rect{}; }

protected:
    static constexpr Point WeaponPlace{95, 100};

    SkillCard(SkillItemData skill, Callback onTrain);

    // The training room centres the name and writes the cost small; friend training writes both at 24 points from
    // the left.
    enum class Heading { Centred, FromTheLeft };
    void addFrame(Heading heading = Heading::Centred);
    void showCost(std::string text) { cost_->setText(std::move(text)); }
    // One of these two is shown at a time. A button that is already there stays.
    void showButton(const Pictures& pictures);
    void showStatus(std::string text);
    bool showsStatus() const { return !status_->text().empty(); }

    std::string levelLock() const;
    static std::string silverCost(int64_t amount);

    SkillItemData skill_;

private:
    Callback onTrain_;
    std::shared_ptr<Label> cost_;
    std::shared_ptr<Label> status_;
    std::shared_ptr<Button> button_;
};

}  // namespace bxxl
