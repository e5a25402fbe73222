#pragma once

#include "ui/view.h"

namespace bxxl {

class unionBtnLayer;
class unionControlLayer;
class unionCreateLayer;
class unionDetailLayer;

// The hub's overview page, a full screen: the founding panel, a wait picture or the union's detail, over six buttons.
class unionManageLayer : public View {
public:
    explicit unionManageLayer(unionControlLayer& hub) : hub_(hub) {}

    void init() override;
    // `back` leads to the screen that opened the page.
    void enterUnionManage(bool founding, Callback back);
    // Shows the detail in place of the founding panel or the wait picture.
    void netData();
    // Redraws the detail and the buttons, if they are what the page shows.
    void changeallDetail();
    void netError(const std::string& text);
    void netFoundingFailed();
    void changeUnionFightMsg(bool signedUp);
    void showNum();

private:
    void showPanel(std::shared_ptr<View> panel);
    void menuReturnCallBack();

    unionControlLayer& hub_;
    Callback back_;
    std::shared_ptr<View> holder_;
    std::shared_ptr<unionBtnLayer> buttons_;
    std::shared_ptr<unionCreateLayer> founding_;
    std::shared_ptr<unionDetailLayer> detail_;
};

}  // namespace bxxl
