#include "pastimes/business/business_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t LeaveStep = 103;
constexpr int32_t Catch = 1;
constexpr int32_t LetGo = 2;
const PageDots Dots{.dots = {{456, 8}, {480, 8}, {503, 8}, {529, 8}},
                    .highlights = {{459, 12}, {483, 12}, {506, 12}, {532, 12}},
                    .clip = std::nullopt};

}  // namespace

void BusinessLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    addLabel("60级以上玩家的保护费才可以产积分", {500, 46}, {.color = Colors::Red});
    tabs_ = add<TabBar>([this](size_t tab) { showTab(tab); });
    const Pictures tab{"Business/shengyi_normal.png", "Business/shengyi_selected.png"};
    tabs_->addTab(tab, {31, 489}, {.caption = "地\n产"});
    tabs_->addTab(tab, {31, 385}, {.caption = "保\n护\n费"});
    dots_ = add<MyPageLayer>(Dots);
    alertBar_ = addGroup({}, 10);
}

void BusinessLayer::onEnter() {
    send(pt_ROLE_GetBusiness_REQ{.roleId = g_Player.roleId});
    tabs_->select(Estates);
    updateData();
    UpdataGuide();
}

void BusinessLayer::onExit() {
    if (g_Player.guideStep != LeaveStep) return;
    // The step stays: for the next one the main map has no control under its hole.
    screens().removeShieldinglayer();
    wayOutShown_ = true;
}

void BusinessLayer::showTab(size_t tab) {
    // Both at once, so that the fees count down from the answer on, whichever tab is shown.
    if (!estates_) {
        estates_ = engine::make<LandedEstateLayer>();
        fees_ = engine::make<ProtectBusinessLayer>(FeeOwner::Player);
        estates_->onPageChanged = fees_->onPageChanged = [this](size_t page) { dots_->setPage(page); };
    }
    estates_->removeFromParent();
    fees_->removeFromParent();
    tab == Estates ? addChild(estates_) : addChild(fees_);
}

void BusinessLayer::updateData() {
    if (estates_) estates_->updateData();
    if (fees_) fees_->updateData();
}

void BusinessLayer::onSecond() {
    if (fees_) fees_->backUpdateTime();
}

void BusinessLayer::UpdataGuide() {
    const Rect& picture = BusinessCard::PictureArea;
    switch (g_Player.guideStep) {
        case BuyEstateStep:
            return screens().addShieldinglayer({BusinessListLayer::FirstCard + picture.origin(), picture.size()});
        case LeaveStep:
            return wayOutShown_ ? screens().removeShieldinglayer() : screens().addShieldinglayer(CloseButtonHole);
        default: return screens().removeShieldinglayer();
    }
}

void BusinessLayer::isStoleNetData(int32_t thiefId, std::string name) {
    alerts_.push_back({thiefId, std::move(name)});
    if (alerts_.size() == 1) showAlert();
}

void BusinessLayer::showAlert() {
    alertBar_->removeAllChildren();
    if (alerts_.empty()) return;
    alertBar_->addPicture("Friend/buddy_bar.png", {480, 0}, {.anchor = Anchor::Bottom});
    alertBar_->addLabel(fmt::sprintf("%s%s", alerts_.front().name, "在偷你的保护费"), {170, 32},
                        {.color = Colors::Black, .anchor = Anchor::Left, .maxWidth = 340});
    alertBar_->addTextButton(
        "抓住", {590, 32}, [this] { answerAlert(Catch); }, 0.9f);
    alertBar_->addTextButton(
        "不抓", {720, 32}, [this] { answerAlert(LetGo); }, 0.9f);
}

void BusinessLayer::answerAlert(int32_t decision) {
    send(pt_ROLE_CatchChief_REQ{.roleId = g_Player.roleId, .thiefId = alerts_.front().thiefId, .decision = decision});
    alerts_.pop_front();
    showAlert();
}

void BusinessLayer::menuReturnCallback() {
    if (g_Player.guideStep == LeaveStep) {
        screens().removeShieldinglayer();
        ++g_Player.guideStep;
        screens().popupNewComerGuide();
    }
    if (screens().previousScreen() == ScreenId::Home) return screens().businessToscene();
    screens().SwitchLayerWithId(ScreenId::Business, ScreenId::MainMenu);
}

}  // namespace bxxl
