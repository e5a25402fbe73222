/*
 * Fills the main menu bar, decides which buttons are on offer and which badges blink, and passes
 * taps on to the screens. init makes the buttons first, because the offers and badges that follow
 * reach them through members and tags. Entering refreshes both from g_Player and the session, and
 * a poll then watches the guide flag and the friends' badge. Badges are children of this layer and
 * not of the bar, so they do not slide or fade with a fold.
 */
#include "world/menu/main_menu_layer.h"

#include "character/player_attribute.h"
#include "engine/message_box.h"
#include "engine/utf8.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "ui/layer_manage.h"
#include "world/menu/menu_calls.h"

namespace bxxl {
namespace {

constexpr int32_t RewardWaiting = 1;
constexpr int BarDepth = 1;
constexpr int BadgeDepth = 2;
constexpr float PollSeconds = 0.5f;
constexpr int TasksTab = 0;
constexpr int ActivitiesTab = 2;
constexpr int32_t PackageHintStage = 9;
constexpr int FirstHalfOfUnionNews = 16;
constexpr size_t LongestUnionMessage = 255;  // bytes
constexpr float ChatCaptionDrop = 40;
constexpr float ShopCaptionMiddle = 12;  // above the foot of the shop's picture
constexpr int TournamentTag = 1000;      // inside the bar

// The guide of the sixth town points at a building beside the union-war button.
constexpr int32_t FirstStepWithoutUnionWar = 617;
constexpr int32_t LastStepWithoutUnionWar = 620;

enum class WhileFolding { Waits, Works };

}  // namespace

struct MainMenuLayer::Entry {
    std::string picture;  // under MainMenu/, without ".png"
    Point corner;
    Callback onTap;
    Badge badge = Badge::None;
    WhileFolding whileFolding = WhileFolding::Waits;
    Point anchor = Anchor::BottomLeft;
};

void MainMenuLayer::init() {
    bar_ = engine::make<MainMenu>();
    addChild(bar_, BarDepth);
    addButtons();
    activityNews_ = !session().activities.empty();
    // Any entry counts here; updateRewardButton, on entering, narrows this to entries whose value6
    // is RewardWaiting.
    setRewardsWaiting(!session().rewardList.empty());
    bar_->offer(*activities_, activityNews_);
    // Held back until updateButtons finds that the player is no beginner.
    bar_->offer(*tournament_, false);
    send(pt_ROLE_GetAdditive_REQ{.roleId = g_Player.roleId});
}

// The buttons and their badges are made in one order; the bar takes them in another, which decides which of two
// buttons is asked first about a touch and which one is drawn over the other.
void MainMenuLayer::addButtons() {
    using namespace menu;
    using enum MainMenu::Group;
    using enum WhileFolding;
    const auto fold = addEntry({"main_kaiguan", {857, 7}, [this] { menuMenuCallback(); }});
    const auto messages = addEntry({"icon_message_normal", {14, 27}, menuMessageCallBack, Badge::Messages, Works});
    const auto team = addEntry({"main_zudui", {751, 7}, menuZuduiCallBack});
    const auto bigEvents = addEntry({"gm_message_normal", {654, 7}, menuDaShiJianCallBack, Badge::BigEvents});
    const auto tasks = addEntry({"main_renwu", {551, 7}, [this] { menuRenWuCallBack(); }});
    const auto equipment = addEntry({"main_zhuangbei", {449, 7}, menuZhuangBeiCallBack});
    const auto package = addEntry({"icon_package_normal", {352, 7}, menuPackageCallBack, Badge::Package});
    const auto friends = addEntry({"main_xiayou", {258, 7}, menuXiaYouCallBack, Badge::Friends});
    const auto shop = addEntry({"icon_shop_normal", {857, 116}, menuBlackShopCallBack, Badge::Shop});
    // The shop's name differs by channel, so its picture leaves the band under the disc for it.
    shop->addChild(makeLabel(getChannelId() == ChannelId::PayByServer ? "商城" : "商店",
                             {shop->size().width / 2, ShopCaptionMiddle}));
    const auto settings = addEntry({"main_set", {857, 324}, menuSystemCallBack});
    const auto rankings = addEntry({"main_paihangbang", {852, 221}, menuPaiHangBangCallBack});
    rewards_ = addEntry({"icon_getreward", {755, 536}, menuGetReward2CallBack, Badge::Rewards, Works});
    tournament_ = addEntry({"main_wulindahui", {855, 536}, menuWuLinCallBack, Badge::None, Works});
    tournament_->setTag(TournamentTag);
    unionWar_ = addEntry({"icon_bangzhuan_normal", {857, 426}, menuBangZhanCallBack});
    activities_ = addEntry({"main_huodong", {650, 536}, [this] { menuActivityCallBack(); }, Badge::Activities, Works});
    vip_ = addEntry({"icon_vip_normal", {68, 518}, menuVIPhome, Badge::None, Works, Anchor::Center});

    bar_->addItem(shop, Right);
    bar_->addItem(messages, Fixed);
    bar_->addItem(package, Bottom);
    bar_->addItem(activities_, Fixed);
    bar_->addItem(bigEvents, Bottom);
    bar_->addItem(team, Bottom);
    bar_->addItem(tasks, Bottom);
    bar_->addItem(equipment, Bottom);
    bar_->addItem(settings, Right);
    bar_->addItem(rankings, Right);
    bar_->addItem(rewards_, Fixed);
    bar_->addItem(tournament_, Right);
    bar_->addItem(unionWar_, Right);
    bar_->addItem(vip_, Fixed);
    bar_->addItem(friends, Bottom);
    bar_->addItem(fold, Fixed);

    // The message button's caption is kept for a bar whose picture has none.
    const Rect face = messages->bounds();
    addLabel("聊天", face.center() - Point{0, ChatCaptionDrop}, {.z = BadgeDepth})->setVisible(false);
}

std::shared_ptr<Button> MainMenuLayer::addEntry(const Entry& entry) {
    const std::string normal = "MainMenu/" + entry.picture;
    // The name icon_shop_normal gives icon_shop_press.png. In main_set there is no _normal, so
    // rfind returns npos, substr keeps the whole name and main_set_press.png results.
    const std::string pressed = normal.substr(0, normal.rfind("_normal")) + "_press.png";
    // The entry is copied, since the one passed in is a temporary of addButtons that is gone by
    // the time of a tap.
    const auto onTap = [this, entry] {
        // A tap on a button that waits is dropped in mid-fold, not kept for later.
        if (entry.whileFolding == WhileFolding::Works || !bar_->isAnimating()) entry.onTap();
    };
    const auto button = makeButton({normal + ".png", pressed}, entry.corner, onTap, {.anchor = entry.anchor});
    if (entry.badge != Badge::None) {
        // The badge is the pressed picture laid over the button. Its anchor is fixed at the bottom
        // left, so it fits only an entry that keeps the default anchor.
        badges_.push_back(addPicture(pressed, entry.corner, {.anchor = Anchor::BottomLeft, .z = BadgeDepth}));
        badges_.back()->setTag(static_cast<int>(entry.badge));
        badges_.back()->setVisible(false);
    }
    return button;
}

void MainMenuLayer::onEnter() {
    schedule("updateTime", PollSeconds, [this] { updateTime(); });
    for (const auto& badge : badges_) {
        if (badge->isVisible()) startBlinking(*badge);
    }
    updateButtons();
    updateBadges();
    popUnionMsg();
    // The hint is emptied as it is taken, so it shows on one entering only.
    if (!screens().pendingHint.empty()) screens().popupPrompt(std::exchange(screens().pendingHint, {}));
}

// Leaving stops every blink. The badges that are left visible take it up again on entering.
void MainMenuLayer::onExit() {
    // From here on, visibility stands for whether the badge was blinking, whatever phase it was
    // caught in; onEnter reads it that way.
    for (const auto& badge : badges_) badge->setVisible(badge->hasActions());
}

void MainMenuLayer::updateButtons() {
    const int32_t step = g_Player.guideStep;
    updateRewardButton();
    if (!menu::isBeginner()) bar_->offer(*tournament_, true);
    // Tested before the map progress, so that steps 617 to 620 withdraw the button even when later
    // maps are reached.
    if (step >= FirstStepWithoutUnionWar && step <= LastStepWithoutUnionWar) {
        bar_->offer(*unionWar_, false);
    } else if (g_Player.mapProgress > PlayerAttribute::FirstMap) {
        bar_->offer(*unionWar_, true);
    }
    // This button is in the Fixed group, so unfolding the bar does not put it on offer; the step
    // decides.
    bar_->offer(*vip_, step >= PlayerAttribute::GuideOver);
}

void MainMenuLayer::updateRewardButton() {
    setRewardsWaiting(std::ranges::any_of(session().rewardList,
                                          [](const auto& entry) { return entry.second.value6 == RewardWaiting; }));
}

void MainMenuLayer::setRewardsWaiting(bool waiting) {
    bar_->offer(*rewards_, waiting);
    blink(Badge::Rewards, waiting);
}

void MainMenuLayer::updateBadges() {
    blink(Badge::Package, g_Player.guideStage == PackageHintStage);
    // News that comes to a beginner stays in activityNews_ and blinks once that stage is over.
    blink(Badge::Activities, activityNews_ && !menu::isBeginner());
    updateBigEventBadge();
}

void MainMenuLayer::updateBigEventBadge() {
    // The badge does not fold with its button, so it is stopped while the bar is folded;
    // bigEventNews_ keeps the news for the unfolding.
    blink(Badge::BigEvents, bar_->isUnfolded() && bigEventNews_);
}

void MainMenuLayer::blink(Badge badge, bool on) {
    // The tag must be found: pass only badges that addButtons gives to an entry, and only after it
    // has run.
    engine::Node& node = *childByTag(static_cast<int>(badge));
    on ? startBlinking(node) : stopBlinking(node);
}

void MainMenuLayer::setBigEventNews(bool news) {
    bigEventNews_ = news;
    updateBigEventBadge();
}

void MainMenuLayer::updateTime() {
    // The exchange leaves the flag true, so the bubble comes up once for each time isYetGuide is
    // set to false.
    if (!std::exchange(screens().isYetGuide, true)) screens().popupNewComerGuide();
    // Folding the bar does not update this badge itself; the next poll does, about half a second
    // later at most.
    blink(Badge::Friends, bar_->isUnfolded() && !screens().isAgreeListEmpty());
}

void MainMenuLayer::setUnionMsgToMainMenu(const std::string& text, int type, bool popNow) {
    // Type 16 fills the first slot and any other type the second; a text still waiting in that
    // slot is replaced.
    unionMessages_[type == FirstHalfOfUnionNews ? 0 : 1] = engine::cutUtf8(text, LongestUnionMessage);
    if (popNow) popUnionMsg();
}

void MainMenuLayer::popUnionMsg() {
    const auto& [first, second] = unionMessages_;
    // Nothing shows until both slots are filled. The names first and second refer into
    // unionMessages_, so it is emptied only after the prompt has been given its text.
    if (!first || !second) return;
    screens().popupPrompt(*first + "\n" + *second);
    unionMessages_ = {};
}

void MainMenuLayer::menuMenuCallback() {
    bar_->isUnfolded() ? bar_->DisableMenu() : bar_->EnabledMenu();
    // The bar's state changes as soon as the call above is made, not when the animation ends, so
    // the badge already follows the new state.
    updateBigEventBadge();
}

void MainMenuLayer::menuRenWuCallBack() {
    openHelperPanel("任务", TasksTab);
}

void MainMenuLayer::menuActivityCallBack() {
    openHelperPanel("活动", ActivitiesTab);
    // EnabledMenu does not offer a Fixed button again, so this outlasts a fold and unfold of the
    // bar.
    bar_->offer(*activities_, false);
}

void MainMenuLayer::openHelperPanel(const std::string& title, int tab) {
    screens().switchFromMainMenu(ScreenId::HelperPanel, title);
    if (Screen* panel = screens().built(ScreenId::HelperPanel)) panel->SetCurSelect(tab);
    // Opening either tab counts as having seen the news, as tasks and activities share this panel.
    activityNews_ = false;
    blink(Badge::Activities, false);
}

bool MainMenuLayer::onKey(engine::Key key) {
    if (key == engine::Key::Back) keyBackClicked();
    return true;
}

void MainMenuLayer::keyBackClicked() {
    // In this case no box comes up here, and destory runs without exitGame before it.
    if (sdkHandlesExit()) return destory();
    if (session().logoutNoticeTitle.empty()) {
        engine::choiceBox("您确定退出当前应用程序？", "退出程序");
    } else {
        engine::choiceBox(session().logoutNoticeText, session().logoutNoticeTitle);
    }
    // The choice is polled for, since choiceBox is given no callback.
    schedule("exitSelect", PollSeconds, [this] { exitSelect(); });
}

void MainMenuLayer::exitSelect() {
    const engine::BoxChoice choice = engine::messageBoxChoice();
    if (choice == engine::BoxChoice::Pending) return;
    // Any answer ends the polling, a refusal as well; only Pending leaves it running.
    unschedule("exitSelect");
    if (choice != engine::BoxChoice::Confirmed) return;
    screens().exitGame();
    destory();
}

}  // namespace bxxl
