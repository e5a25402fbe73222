/*
 * Runs the business screen: two tabs whose pages are built on first show and then kept, a row of
 * dots that follows the page in view, and a queue of theft alerts. Entering asks the server for
 * the player's businesses, opens the estates tab and starts a timer that turns waiting alerts into
 * a bar. Updates reach each page that has been built, whether it is on the scene or not. The
 * guide's step decides where the shield over the screen has its hole.
 */
#include "pastimes/business/business_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t LeaveStep = 103;
constexpr int32_t Catch = 1;
constexpr int32_t LetGo = 2;
constexpr Color FeeTabCaption{170, 173, 92};
constexpr float AlertPeriod = 0.3f;
constexpr int AlertZ = 10;
constexpr Rect EstateGuideHole{9, 425, 150, 150};
// Four dots for the four pages of a list. Each highlight is its dot's position plus {3, 4}: {456,
// 8} gives {459, 12}.
const PageDots Dots{.dots = {{456, 8}, {480, 8}, {503, 8}, {529, 8}},
                    .highlights = {{459, 12}, {483, 12}, {506, 12}, {532, 12}},
                    .clip = std::nullopt};

}  // namespace

void BusinessLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    addLabel("60级以上玩家的保护费才可以产积分", {480, 42}, {.color = Colors::Red});
    tabs_ = add<TabBar>([this](size_t tab) { showTab(tab); });
    const Pictures tab{"Business/shengyi_normal.png", "Business/shengyi_selected.png"};
    const auto addTab = [&](Point position, const char* caption, Color color) {
        const auto button = tabs_->addTab(tab, position);
        button->addChild(makeLabel(caption, button->bounds().size().center(), {.size = 24, .color = color}));
    };
    addTab({31, 489}, "地\n产", Colors::White);
    addTab({31, 385}, "保\n护\n费", FeeTabCaption);
    dots_ = add<MyPageLayer>(Dots);
}

void BusinessLayer::onEnter() {
    send(pt_ROLE_GetBusiness_REQ{.roleId = g_Player.roleId});
    tabs_->mark(Estates);
    showTab(Estates);
    UpdataGuide();
    // isStoleNetData only fills the queue, so alerts that come in while the screen is away wait
    // here until it is entered again.
    schedule("alerts", AlertPeriod, [this] {
        if (!alerting_ && !alerts_.empty()) showAlert();
    });
}

// The pages come off and the bar that shows stays; the next alert opens a bar of its own on the next visit.
void BusinessLayer::onExit() {
    unschedule("alerts");
    if (estates_) estates_->removeFromParent();
    if (fees_) fees_->removeFromParent();
    alerting_ = false;
    if (g_Player.guideStep != LeaveStep) return;
    // The step stays: for the next one the main map has no control under its hole.
    screens().removeShieldinglayer();
    // From now on UpdataGuide takes the shield down in this step instead of opening the hole
    // again.
    wayOutShown_ = true;
}

// Each page is built when its tab is first shown.
void BusinessLayer::showTab(size_t tab) {
    if (tab == Estates && !estates_) {
        estates_ = engine::make<LandedEstateLayer>();
        // Set before the page is added, because the list reports page 0 as it enters and the dots
        // must then go back to the first place.
        estates_->onPageChanged = [this](size_t page) { dots_->setPage(page); };
    }
    if (tab == Fees && !fees_) {
        fees_ = engine::make<ProtectBusinessLayer>(FeeOwner::Player);
        fees_->onPageChanged = [this](size_t page) { dots_->setPage(page); };
    }
    // Both come off before one goes on, so choosing the tab that already shows does not add a page
    // that still has a parent.
    if (estates_) estates_->removeFromParent();
    if (fees_) fees_->removeFromParent();
    tab == Estates ? addChild(estates_) : addChild(fees_);
}

void BusinessLayer::updateData() {
    updateEstates();
    updateFees();
}

void BusinessLayer::updateEstates() {
    if (estates_) estates_->updateData();
}

void BusinessLayer::updateFees() {
    if (fees_) fees_->updateData();
}

void BusinessLayer::updateShownPage() {
    tabs_->selected() == Fees ? updateFees() : updateEstates();
}

void BusinessLayer::onSecond() {
    // The fee page counts this second only while it is off the scene; on it, its own timer does,
    // so no second is counted twice.
    if (fees_) fees_->backUpdateTime();
}

void BusinessLayer::UpdataGuide() {
    // Buying an estate raises the step from 102 to 103, which moves the hole from the estate to
    // the way out.
    switch (g_Player.guideStep) {
        case BuyEstateStep: return screens().addShieldinglayer(EstateGuideHole);
        case LeaveStep:
            return wayOutShown_ ? screens().removeShieldinglayer() : screens().addShieldinglayer(CloseButtonHole);
        default: return screens().removeShieldinglayer();
    }
}

void BusinessLayer::isStoleNetData(int32_t thiefId, std::string name) {
    alerts_.push_back({thiefId, std::move(name)});
}

void BusinessLayer::showAlert() {
    const auto bar = addGroup({}, AlertZ);
    // Both buttons hold the same number through this pointer, so when one press moves the bar on
    // to the next thief, the other button answers for that thief too.
    auto thiefId = std::make_shared<int32_t>(alerts_.front().thiefId);
    bar->addPicture("Friend/buddy_bar.png", {480, 0}, {.anchor = Anchor::Bottom});
    const auto text = bar->addLabel(alertText(alerts_.front()), {180, 32},
                                    {.color = Colors::Black, .anchor = Anchor::Left, .maxWidth = 340});
    alerts_.pop_front();
    alerting_ = true;
    // The bar answers its own thief, and then takes the next alert or goes.
    const auto answer = [this, bar = bar.get(), text = text.get(), thiefId](int32_t decision) {
        send(pt_ROLE_CatchChief_REQ{.roleId = g_Player.roleId, .thiefId = *thiefId, .decision = decision});
        if (alerts_.empty()) {
            bar->removeFromParent();
            alerting_ = false;
            return;
        }
        *thiefId = alerts_.front().thiefId;
        text->setText(alertText(alerts_.front()));
        alerts_.pop_front();
    };
    bar->addTextButton("抓住", {540, 32}, [answer] { answer(Catch); });
    bar->addTextButton("不抓", {670, 32}, [answer] { answer(LetGo); });
}

std::string BusinessLayer::alertText(const IsStoleData& alert) {
    return fmt::sprintf("%s%s", alert.name, "在偷你的保护费");
}

void BusinessLayer::menuReturnCallback() {
    if (g_Player.guideStep == LeaveStep) {
        screens().removeShieldinglayer();
        // Raised before the screen is left, so that onExit no longer finds LeaveStep and does not
        // mark the way out as shown.
        ++g_Player.guideStep;
        screens().popupNewComerGuide();
    }
    if (screens().previousScreen() == ScreenId::Home) return screens().businessToscene();
    screens().SwitchLayerWithId(ScreenId::Business, ScreenId::MainMenu);
}

}  // namespace bxxl
