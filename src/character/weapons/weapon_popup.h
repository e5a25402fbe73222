/*
 * Declares a popup that keeps its own copy of one weapon and rewrites the counts on it when
 * changeData brings new ones.
 */
#pragma once

#include "protocol/display/weapon_data.h"
#include "ui/layer_manage.h"

namespace bxxl {

// One weapon's figures, with the buttons that buy and sell it. See LayerManage::popupWeapon for the arguments.
class WeaponPopup : public Popup {
public:
    WeaponPopup(WeaponData weapon, WeaponPopupMode mode, int32_t target, int32_t quickBuyOffer, int32_t currency = 0);

    void init() override;
    void UpdataGuide() override;
    void changeData(const std::string& code, int32_t owned, int32_t equipped);

protected:
    void onEnter() override;
    void onTouchOutside() override;

private:
    Point topLeft() const { return {frame_.x, frame_.top()}; }
    Point bottomLeft() const { return frame_.origin(); }

    void dataLayer();
    void addFigures();
    void addControls();
    void addSource();
    void addTradeButtons();
    void addRemark(const std::string& text, float y);
    std::shared_ptr<Button> addTradeButton(std::string caption, Point place, Callback onTap);
    void showCounts();

    std::string title() const;
    int64_t funds() const;
    bool canAffordTarget() const;
    bool isGuidedToBuy() const;

    void menuBuyCallback();
    void menuBuyCallback2();
    void menuBuyNumCallBack();
    void menuSaleCallback();

    WeaponData weapon_;
    WeaponPopupMode mode_;
    // The number of weapons wanted in Target mode, but the slot to buy from in MysteryShop mode.
    int32_t target_;
    // Read only for a weapon without a price, outside the mystery shop.
    int32_t quickBuyOffer_;
    // Names the money in the price line in every mode, but decides which funds count only in
    // MysteryShop mode.
    int32_t currency_;

    // Empty until init has added the background, so the corners mean nothing before that.
    Rect frame_;
    std::shared_ptr<Label> title_;
    std::shared_ptr<Label> equipped_;
    std::shared_ptr<Label> warning_;
    // Each of these four is null unless the controls called for it, so test before use.
    std::shared_ptr<Button> buy_;
    std::shared_ptr<Button> sell_;
    std::shared_ptr<Button> buyMany_;
    std::shared_ptr<Button> quickBuy_;
};

}  // namespace bxxl
