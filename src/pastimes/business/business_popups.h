#pragma once

#include "pastimes/business/business_rules.h"
#include "ui/popup.h"

namespace bxxl {

// One business at large, with its trade buttons if it is the player's.
class BusinessPopup : public Popup {
public:
    void init() override;
    // Shows the new count, price and sell value; ignores the record of another business and of another owner's card.
    void changeDate(const RoleBusinessData_NET& record);

protected:
    BusinessPopup(ProtectBusinessDate card, FeeOwner owner) : card_(std::move(card)), owner_(owner) {}

    void onTouchOutside() override;
    virtual std::string incomeText() const = 0;
    // Fills the box's lower part, anew after every change.
    virtual void drawFooter(View& footer) = 0;

    ProtectBusinessDate card_;
    bool traded_ = false;  // since it was opened
    std::shared_ptr<Button> buy_;

private:
    void showFigures();

    FeeOwner owner_;
    std::shared_ptr<Button> sell_;
    std::shared_ptr<View> figures_;
};

class landedPopup : public BusinessPopup {
public:
    explicit landedPopup(ProtectBusinessDate card) : BusinessPopup(std::move(card), FeeOwner::Player) {}

protected:
    void onEnter() override;
    void onTouchInside() override { onTouchOutside(); }
    std::string incomeText() const override;
    void drawFooter(View& footer) override;
};

class ProtectPopup : public BusinessPopup {
public:
    ProtectPopup(ProtectBusinessDate card, FeeOwner owner) : BusinessPopup(std::move(card), owner) {}

protected:
    void onTouchInside() override;
    std::string incomeText() const override;
    void drawFooter(View& footer) override;
};

}  // namespace bxxl
