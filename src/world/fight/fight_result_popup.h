#pragma once

#include "protocol/display/fight_result_data.h"
#include "ui/popup.h"

namespace bxxl {

// The result of a fight: both fighters, the outcome, the gains and what was dropped. Any touch closes it.
class FightResultPopup : public Popup {
public:
    explicit FightResultPopup(FightResultData fight);

    void init() override;

protected:
    void onTouchOutside() override;

private:
    std::string opponentHead() const;
    void drawFighter(const std::string& head, const std::string& name, bool right);
    void drawOutcome();
    void content(bool hidden, float x, const FighterData& fighter);
    void drawFightWeapon(Point center);

    FightResultData fight_;
    Point center_;  // of the box
    Size box_;      // before a reward stretches it
};

}  // namespace bxxl
