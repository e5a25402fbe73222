#pragma once

#include "protocol/display/shop_data.h"
#include "ui/popup.h"

// A touch that no button takes closes any of these.
namespace bxxl {

// One of the shop's goods, with the button that buys it.
class ShopShowPopup : public DismissiblePopup {
public:
    explicit ShopShowPopup(ShopData goods) : goods_(std::move(goods)) {}

    void init() override;

private:
    void menuBuyCallBack();

    ShopData goods_;
};

// Tells where a purchase went: kind 0 into the package, any other into the weapon store.
class ShopSucceedPopup : public DismissiblePopup {
public:
    explicit ShopSucceedPopup(int kind);
};

// A question over two buttons. Either closes the popup, and then does its part, if it has one.
class ChoicePopup : public DismissiblePopup {
protected:
    struct Choice {
        const char* caption;
        Callback action{};
    };

    // The question sits in a box of the given size, centred on the screen and raised by `rise`.
    ChoicePopup(std::string question, Choice left, Choice right, const TextStyle& style = QuestionStyle,
                double rise = 40);

    static constexpr TextStyle QuestionStyle{
        .size = 24, .box = {260, 140}, .align = Align::Center, .vAlign = VAlign::Center};

private:
    void addChoice(Choice choice, Point position);
};

// Asks before a recharge pack is paid for.
class BlackShopPopup : public ChoicePopup {
public:
    explicit BlackShopPopup(const ShopData& pack);
};

// The choice between a prepaid card and Alipay.
class PayPopup : public ChoicePopup {
public:
    explicit PayPopup(int32_t amount);
};

}  // namespace bxxl
