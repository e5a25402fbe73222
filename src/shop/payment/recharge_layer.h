#pragma once

#include "ui/popup.h"
#include "ui/widgets/dt_cursor_text_field.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {

// Recharge with the prepaid phone card of one of the three carriers.
class RechargeLayer : public Popup {
public:
    void init() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void menuMenuCallBack(size_t carrier);
    void menuRechargeCallBack();
    void showChoices();
    void clearFields();

    std::shared_ptr<TabBar> carriers_;
    std::shared_ptr<TabBar> amounts_;
    std::vector<std::shared_ptr<Button>> amountButtons_;
    std::shared_ptr<DTCursorTextField> number_;
    std::shared_ptr<DTCursorTextField> password_;
};

}  // namespace bxxl
