#pragma once

#include "pastimes/casino/bet_areas.h"
#include "protocol/display/bet_data.h"
#include "ui/screen.h"

namespace bxxl {

// The dice hall: the player lays silver on the table and has the bowl shaken; the server throws.
class DuchangLayer : public Screen {
public:
    ~DuchangLayer() override;

    void init() override;
    void showWin(const BetData& roll);
    // Clears the round after a throw that the server refused or never answered.
    void removeData();

protected:
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void openChips(BsCoin& bet);
    void updateLabel_sum_money();
    void drawXiazhuCoin();
    void drawZhiShaizi();
    void drawDice();
    void drawZhiShaizi2();
    void sendBet();
    void deletePan();
    void blinkWinners();
    void updateTime();
    void drawWinOrLose(int64_t win);
    void closeDrawWin();
    void menuReturnCallback();

    BetAreas table_ = emptyTable();
    BetData roll_{.dice = {1, 2, 3}};
    int64_t purse_ = 0;
    int64_t total_ = 0;
    bool ready_ = true;  // no throw is under way
    int blinks_ = 0;     // ticks of the winners' highlight

    std::shared_ptr<Label> purseLabel_;
    std::shared_ptr<Label> totalLabel_;
    std::shared_ptr<View> touchPanes_;
    std::shared_ptr<View> coins_;
    std::shared_ptr<View> bowl_;
    std::shared_ptr<View> dice_;
    std::shared_ptr<Sprite> pan_;
    std::shared_ptr<Sprite> cover_;
};

}  // namespace bxxl
