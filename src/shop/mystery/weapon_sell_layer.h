#pragma once

#include "shop/mystery/weapon_sell_data.h"
#include "ui/screen.h"
#include "ui/widgets/countdown.h"

namespace bxxl {

// The mystery shop: a few offers that the server renews on its own schedule, or early for gold.
class WeaponSellLayer : public Screen {
public:
    void init() override;
    // Redraws the offers from the session, and counts down to their renewal.
    void initWeaponSellData(int32_t secondsToRenewal);
    // After a purchase: only the stock of the offers shown changes.
    void refreshSellList(int32_t secondsToRenewal);
    void menuReturnCallback();
    // Rewrites the gold and the points.
    void UpdataOwnMsg();

protected:
    void onEnter() override;

private:
    void restartCountdown(int32_t secondsToRenewal);

    std::shared_ptr<View> offers_;
    std::vector<WeaponSellData> rows_;
    std::vector<std::shared_ptr<Label>> nameLines_;
    std::shared_ptr<Countdown> renewal_;
    std::shared_ptr<Label> gold_;
    std::shared_ptr<Label> points_;
};

}  // namespace bxxl
