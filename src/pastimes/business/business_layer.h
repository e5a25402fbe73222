#pragma once

#include <deque>

#include "pastimes/business/business_lists.h"
#include "ui/screen.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {

// The player's estates and protection fees, and the alerts of thefts from the fees.
class BusinessLayer : public Screen {
public:
    void init() override;
    void updateData() override;
    // One page only.
    void updateEstates();
    void updateFees();
    // The page whose tab is chosen.
    void updateShownPage();
    void UpdataGuide() override;
    void onSecond() override;
    void isStoleNetData(int32_t thiefId, std::string name);
    void menuReturnCallback();

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum Tab { Estates, Fees };

    struct IsStoleData {
        int32_t thiefId;
        std::string name;
    };

    void showTab(size_t tab);
    void showAlert();
    static std::string alertText(const IsStoleData& alert);

    std::shared_ptr<TabBar> tabs_;
    std::shared_ptr<LandedEstateLayer> estates_;
    std::shared_ptr<ProtectBusinessLayer> fees_;
    std::shared_ptr<MyPageLayer> dots_;
    std::deque<IsStoleData> alerts_;  // waiting for a bar
    bool alerting_ = false;           // a bar shows an alert
    bool wayOutShown_ = false;        // by the guide, which then leaves later visits alone
};

}  // namespace bxxl
