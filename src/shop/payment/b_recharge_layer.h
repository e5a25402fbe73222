#pragma once

#include "protocol/display/shop_data.h"
#include "shop/payment/pay_methods.h"
#include "ui/popup.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {

// The frame that the recharge centre and its pages share: a title, the three steps, and the way back to the mall.
class RechargePage : public Popup {
protected:
    RechargePage(const char* title, size_t step);

    void addServiceLine(Point at, Point anchor = Anchor::Center);
    static void menuReturnCallback();
};

// The recharge centre: the choice of a way to pay for one pack.
class BRechargeLayer : public RechargePage {
public:
    BRechargeLayer() : RechargePage("充值中心", 0) {}

    void init() override;
    void setShopShowData(ShopData pack) { pack_ = std::move(pack); }
    // Result 0 is success.
    static void showResult(int result, const std::string& text);

private:
    ShopData pack_;
};

// The order, with the card's number and password where the method needs them.
class BRechargeConfirmLayer : public RechargePage {
public:
    BRechargeConfirmLayer(const PayMethod& method, ShopData pack);

    void init() override;

private:
    // Returns the foot of the amount note, under which the card fields begin.
    double addOrder();
    void addCardFields(double top);
    void confirm();

    const PayMethod& method_;
    ShopData pack_;
    std::shared_ptr<DTCursorTextField> number_;
    std::shared_ptr<DTCursorTextField> password_;
};

// Shown until the payment's result arrives.
class BRechargeLoadingLayer : public RechargePage {
public:
    BRechargeLoadingLayer();
};

// How the payment ended.
class BRechargeResultLayer : public RechargePage {
public:
    BRechargeResultLayer(int result, const std::string& text);
};

}  // namespace bxxl
