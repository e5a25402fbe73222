#pragma once

#include "character/status/state_bar.h"

namespace bxxl {

class Gauge;

// The full bar of the main menu: head, name, level, experience, silver and three gauges. The head opens the player's
// information.
class PlayerStateLayer : public StateBar {
public:
    PlayerStateLayer();

    void init() override;
    void showValue(Value value, const std::string& text) override;
    void updateHead();
    // The head is loaded again on the next tick.
    void noteUpdateHead() { headChanged_ = true; }

    bool onTouchBegan(const Touch& touch) override;

protected:
    void onEnter() override;
    void playerupdate() override;

private:
    void addHead();
    void addGauges();

    std::shared_ptr<Sprite> background_;
    std::shared_ptr<Sprite> head_;
    std::shared_ptr<Label> name_;
    std::map<Value, std::shared_ptr<Gauge>> gauges_;
    bool headChanged_ = false;
};

}  // namespace bxxl
