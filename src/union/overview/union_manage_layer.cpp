/*
 * Runs the overview page through its states: founding a union, waiting for the union's data, and
 * showing it. enterUnionManage() picks the first or second and disables the buttons; netData()
 * takes that panel away and attaches the detail. The panels are made once in init() and are
 * attached or detached as needed, whereas the wait picture is made anew for each wait. Changes and
 * errors from the hub are passed on to the buttons or to the panel concerned.
 */
#include "union/overview/union_manage_layer.h"

#include "engine/texture.h"
#include "ui/layer_manage.h"
#include "union/founding/union_create_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/overview/union_btn_layer.h"
#include "union/overview/union_detail_layer.h"

namespace bxxl {
namespace {

constexpr int PanelZ = 5;
// The detail panel's own buttons take the lower left of the frame, so the row stands just to their right.
constexpr Point ButtonRowPlace{420, 50};
constexpr char LoadingSheet[] = "Common/loading.plist";
constexpr int LoadingFrames = 10;  // "loading_1.png" to "loading_10.png"; the sprite starts on "loading_0.png"
constexpr float LoadingPass = 3.2f;

// The frames are held by the sprite and its animation, so the sheet can leave the cache at once.
std::shared_ptr<Sprite> loadingDraw() {
    engine::spriteFrames().addSheet(LoadingSheet);
    std::vector<engine::SpriteFrame> frames;
    for (int number = 1; number <= LoadingFrames; ++number) {
        // A frame the sheet lacks is skipped.
        if (auto frame = engine::spriteFrames().frame(fmt::format("loading_{}.png", number))) frames.push_back(*frame);
    }
    const auto first = engine::spriteFrames().frame("loading_0.png");
    auto sprite = first ? engine::make<Sprite>(*first) : engine::make<Sprite>();
    if (!frames.empty()) {
        // A pass keeps its length whatever was found: ten frames get 0.32 s each, eight get 0.4 s.
        const float perFrame = LoadingPass / static_cast<float>(frames.size());
        sprite->runAction(act::forever(act::animate(std::move(frames), perFrame)));
    }
    engine::spriteFrames().removeSheet(LoadingSheet);
    return sprite;
}

}  // namespace

void unionManageLayer::init() {
    addBackdrop("Common/bg.png");
    addPicture("Union/unionkuang.png", ScreenCenter + Point{0, 40}, {.z = 1});
    foundingPanel_ = engine::make<unionCreateLayer>();
    buttons_ = engine::make<unionBtnLayer>(hub_);
    buttons_->setPosition(ButtonRowPlace);
    addChild(buttons_, 1);
    // Not attached yet: netData() adds it when there is something to show.
    detail_ = engine::make<unionDetailLayer>(hub_);
    LayerManage::backBtn(*this, [this] { menuReturnCallBack(); });
}

void unionManageLayer::enterUnionManage(bool founding, Callback back) {
    founding_ = founding;
    back_ = std::move(back);
    buttons_->initBtn();
    founding ? creatUnion() : enterUnion();
}

void unionManageLayer::creatUnion() {
    // Detaching first lets the page be entered again while the panel is still up.
    foundingPanel_->removeFromParent();
    addChild(foundingPanel_, PanelZ);
}

void unionManageLayer::enterUnion() {
    // Entering twice in a row must not stack two wait pictures.
    removeLoading();
    loading_ = addGroup();
    auto spinner = loadingDraw();
    spinner->setScale(0.5f);
    spinner->setPosition(ScreenCenter - Point{240, 0});
    loading_->addChild(spinner);
    loading_->addLabel("正在获取公会信息", ScreenCenter - Point{130, 0}, {.size = 24, .anchor = Anchor::Left});
}

void unionManageLayer::removeLoading() {
    if (loading_) loading_->removeFromParent();
    loading_ = nullptr;
}

void unionManageLayer::netData() {
    changeallDetail();
    if (founding_) {
        foundingPanel_->removeFromParent();
    } else {
        removeLoading();
    }
    if (!detail_->parent()) addChild(detail_, PanelZ);
    // Cleared after the choice above; from here on errors go to the detail and the back button
    // removes it.
    founding_ = false;
}

void unionManageLayer::changeallDetail() {
    const UnionDetailData* detail = hub_.getUnionData();
    // Without a record the buttons and the detail stay as they were.
    if (!detail) return;
    buttons_->netData(detail->unionId, hub_.getUnionMemberData()->post);
    detail_->build();
}

void unionManageLayer::changeBtn(int32_t unionId, int32_t post) {
    buttons_->netData(unionId, post);
}

void unionManageLayer::changeDetail() {
    detail_->changeData();
}

void unionManageLayer::changeUnionNum() {
    detail_->changeNum();
}

void unionManageLayer::changeUnionName() {
    detail_->changeName();
}

void unionManageLayer::netError(const std::string& text) {
    founding_ ? foundingPanel_->netErrorData(text) : detail_->netMessage(text);
}

void unionManageLayer::changeUnionFightMsg(bool signedUp) {
    detail_->changeUnionFightMsg(signedUp);
}

void unionManageLayer::netHead() {
    detail_->initHead();
}

void unionManageLayer::showNum() {
    buttons_->showNum();
}

void unionManageLayer::onExit() {
    removeLoading();
    View::onExit();
}

void unionManageLayer::menuReturnCallBack() {
    hub_.exitManage();
    if (founding_) {
        foundingPanel_->removeFromParent();
    } else {
        // Emptied too, so the next visit does not start with this union's figures.
        detail_->removeAllChildren();
        detail_->removeFromParent();
    }
    // Last, as it leads to another screen.
    if (back_) back_();
}

}  // namespace bxxl
