#pragma once

#include "character/status/state_bar.h"

namespace bxxl {

class Gauge;

// The full bar of the main menu: head, name, level, experience, silver and three gauges. The head opens the player's
// information.
class PlayerStateLayer : public StateBar {
public:
    static constexpr float TextSize = 12;

    void init() override;
    void showValue(Value value, const std::string& text) override;
    void updateHead();
    // The platform tells of a new avatar; the head itself comes with the next head answer.
    void noteUpdateHead() { headReload_ = {true, 0}; }
    bool headReloadNoted() const { return headReload_.noted; }

    bool onTouchBegan(const Touch& touch) override;

private:
    struct HeadReload {
        bool noted = false;
        int ticks = 0;
    };

    void addHead();
    void placeHead();
    void addGauges();

    std::shared_ptr<Sprite> background_;
    std::shared_ptr<Sprite> head_;
    std::map<Value, std::shared_ptr<Gauge>> gauges_;
    HeadReload headReload_;
};

}  // namespace bxxl
