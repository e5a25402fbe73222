#pragma once

#include <vector>

#include "pastimes/roulette/roulette.h"
#include "protocol/records.h"
#include "ui/popup.h"

namespace bxxl {

// The prize wheel. The server has picked the prize before the pointer stops on it.
class RouletteLayer : public Popup {
public:
    // Takes the wheel's prizes and asks for a spin: a free one while any are left.
    void openRouletteLayer(std::vector<Roulette_NET> prizes, int32_t spin);
    // Shows the wheel, if it has its six prizes, turning towards the last spin's.
    void showRouletteResult(std::optional<Roulette> prize);

protected:
    void onTouchEnded(const engine::Touch& touch) override;

private:
    enum class State { Idle, Turning };
    // Where the box of the last prize stands; Closed until the next prize arrives.
    enum class Box { None, Shown, Closed };

    void build();
    void showFreeSpins();
    void showCost(bool paid);
    void menuStart();
    void menuStartButton();
    void updateTime();
    void menuStopButton();
    void updateResultTime();
    void turnToNextSector(float seconds, float extraDegrees);
    void showRouletteResultToInfo();
    void closeRouletteResult();
    void menuReturnCallback();

    std::vector<Roulette_NET> prizes_;
    std::optional<Roulette> prize_;
    std::optional<size_t> target_;
    State state_ = State::Idle;
    Box box_ = Box::None;
    bool paid_ = false;  // the last spin was asked for with points
    size_t sector_ = 0;
    int ticks_ = 0;
    std::shared_ptr<View> icons_;
    std::shared_ptr<Sprite> pointer_;
    std::shared_ptr<Label> freeSpins_;
    std::shared_ptr<Label> cost_;  // of the spin under way
    std::shared_ptr<View> resultBox_;
};

// Offers one spin or ten for points. A touch beside its buttons closes it.
class ChenkLayer : public DismissiblePopup {
public:
    explicit ChenkLayer(int32_t kind) : kind_(kind) {}

    void init() override;

private:
    int32_t kind_;
};

}  // namespace bxxl
