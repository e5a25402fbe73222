#include "union/overview/union_manage_layer.h"

#include "ui/boxes/loading_layer.h"
#include "ui/layer_manage.h"
#include "union/founding/union_create_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/overview/union_btn_layer.h"
#include "union/overview/union_detail_layer.h"

namespace bxxl {
namespace {

constexpr Point FrameCenter{480, 396};

std::shared_ptr<View> loadingDraw() {
    auto panel = engine::make<View>();
    auto spinner = makeSpinner(3.2f);
    spinner->setScale(0.5f);
    spinner->setPosition(FrameCenter + Point{-120, 0});
    panel->addChild(spinner);
    panel->addLabel("正在获取公会信息", FrameCenter + Point{-70, 0}, {.size = 24, .anchor = Anchor::Left});
    return panel;
}

}  // namespace

void unionManageLayer::init() {
    addBackdrop("Common/bg.png");
    addPicture("Union/unionkuang.png", FrameCenter);
    holder_ = addGroup();
    buttons_ = add<unionBtnLayer>(hub_);
    founding_ = engine::make<unionCreateLayer>();
    detail_ = engine::make<unionDetailLayer>(hub_);
    LayerManage::backBtn(*this, [this] { menuReturnCallBack(); });
}

void unionManageLayer::showPanel(std::shared_ptr<View> panel) {
    holder_->removeAllChildren();
    holder_->addChild(std::move(panel));
}

void unionManageLayer::enterUnionManage(bool founding, Callback back) {
    back_ = std::move(back);
    buttons_->initBtn();
    showPanel(founding ? founding_ : loadingDraw());
}

void unionManageLayer::netData() {
    showPanel(detail_);
    changeallDetail();
}

void unionManageLayer::changeallDetail() {
    const UnionDetailData* detail = hub_.getUnionData();
    if (!detail || !detail_->parent()) return;
    const UnionMemberData& own = *hub_.getUnionMemberData();
    buttons_->netData(detail->unionId, own.post);
    detail_->changeData(*detail, own);
}

void unionManageLayer::netError(const std::string& text) {
    founding_->parent() ? founding_->netErrorData(text) : detail_->netMessage(text);
}

void unionManageLayer::netFoundingFailed() {
    founding_->acceptSubmission();
}

void unionManageLayer::changeUnionFightMsg(bool signedUp) {
    detail_->changeUnionFightMsg(signedUp);
}

void unionManageLayer::showNum() {
    buttons_->showNum();
}

void unionManageLayer::menuReturnCallBack() {
    hub_.exitManage();
    holder_->removeAllChildren();
    if (const Callback back = std::exchange(back_, nullptr)) back();
}

}  // namespace bxxl
