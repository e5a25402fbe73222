#pragma once

#include "character/exchange/exchange_code_layer.h"
#include "character/exchange/exchange_lists.h"

namespace bxxl {

// Turns points, goods or a redeem code into goods, on a tab each.
class ExchangeLayer : public Screen {
public:
    enum Tab : size_t { Points, Goods, RedeemCode };

    void init() override;
    void updateData() override;

protected:
    void onEnter() override;

private:
    void setSelectIndex(size_t tab);
    void menuReturnCallBack();

    std::shared_ptr<ExchangeListLayer> points_;
    std::shared_ptr<ExchangeListLayer> goods_;
    std::shared_ptr<ExchangeCodeLayer> code_;
};

}  // namespace bxxl
