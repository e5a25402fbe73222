#pragma once

#include "ui/screen.h"
#include "ui/widgets/countdown.h"

namespace bxxl {

// The mystery shop: a few offers that the server renews on its own schedule, or early for gold.
class WeaponSellLayer : public Screen {
public:
    void init() override;
    void onPlayerChanged() override;
    // Redraws the offers from the session, and counts down to their renewal.
    void initWeaponSellData(int32_t secondsToRenewal);
    void menuReturnCallback();
    // Rewrites the gold and the points.
    void UpdataOwnMsg();

protected:
    void onEnter() override;

private:
    std::shared_ptr<View> offers_;
    std::shared_ptr<Countdown> renewal_;
    std::shared_ptr<Label> gold_;
    std::shared_ptr<Label> points_;
};

}  // namespace bxxl
