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
    // Redraws the buttons and builds the detail afresh.
    void changeallDetail();
    void changeBtn(int32_t unionId, int32_t post);
    void changeDetail();
    void changeUnionNum();
    void changeUnionName();
    // The hub's record holds the new limit already; nothing shows it until the next build.
    void changeOfferLimit(int32_t) {}
    void netError(const std::string& text);
    void changeUnionFightMsg(bool signedUp);
    void showNum();
    // The leader's picture is in the hub's record.
    void netHead();
    void dissolveUnion() { menuReturnCallBack(); }

protected:
    void onExit() override;

private:
    void creatUnion();
    void enterUnion();
    void removeLoading();
    void menuReturnCallBack();

    unionControlLayer& hub_;
    bool founding_ = false;
    Callback back_;
    std::shared_ptr<View> loading_;
    std::shared_ptr<unionBtnLayer> buttons_;
    std::shared_ptr<unionCreateLayer> foundingPanel_;
    std::shared_ptr<unionDetailLayer> detail_;
};

}  // namespace bxxl
