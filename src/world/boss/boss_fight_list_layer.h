#pragma once

#include "ui/screen.h"

namespace bxxl {

// The bosses, each with a button that leads to the teams.
class BossFightDataLayer : public View {
public:
    // The list hangs from this height down to the bottom bar.
    explicit BossFightDataLayer(float top);

    // Makes the rows from the session's boss table.
    void initData();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void moveTo(float y);

    float top_;
    float height_ = 0;  // of the rows
};

// The entry to the boss teams: the bosses, the reward boxes that wait, and the report of the last fight.
class BossFightListLayer : public Screen {
public:
    void init() override;
    // Shows the session's boss-team state.
    void updateInfo();
    BossFightDataLayer& list() const { return *list_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int32_t NoFightYet = -1;

    void openReport();

    int32_t lastNpcId_ = NoFightYet;
    std::shared_ptr<Label> boxLabel_;
    std::shared_ptr<BossFightDataLayer> list_;
};

}  // namespace bxxl
