/*
 * Shows the player's own values beside the strip of opponents and runs both from one clock.
 * Entering sends a request and shows the loading screen; initData() later copies the session's
 * counters into members, redraws the own values and, depending on its code, rebuilds the strip and
 * restarts the reward clock. The tick of that clock also drives the challenge wait and the strip's
 * missing heads, so these move on only while it runs.
 */
#include "social/ladder/local_ring_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "social/ladder/local_ring_list_data_layer.h"
#include "ui/boxes/fight_zhufu_popup.h"
#include "ui/layer_manage.h"
#include "ui/whole_number.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr Slot PurchaseSlot{1006};
constexpr Point OwnCardCorner{15, 146};     // of "Common/player_info.png"
constexpr Point ClockFieldCorner{275, 31};  // of "Common/record_bg.png"
constexpr float OwnHeadScale = 1;           // the picture at its own size

constexpr const char* Rules =
    "1:龙虎榜是各位侠友按实力强弱排位的地方，每次挑战都掉落积分和一定概率掉落一些稀有道具。\n"
    "2：每3天安排位发一次奖励：\n"
    "第1名：50000积分，宝箱1个，大钱袋3个\n"
    "第2名：40000积分，宝箱1个，大钱袋2个\n"
    "第3名：30000积分，宝箱1个大钱袋2个\n"
    "第4名：25000积分，大钱袋1个\n"
    "第5名：23000积分，大钱袋1个\n"
    "第6名：21000积分，小钱袋8个第7名：20000积分，小钱袋7个第8名：19000积分，小钱袋6个\n"
    "第9名：18000积分，小钱袋5个\n"
    "第10名：16000积分，小钱袋4个\t到20名：12000积分，小钱袋3个\n"
    "21到50名：10000积分，小钱袋2个\n"
    "51到100名：8000积分，小钱袋1个\n"
    "100到200名：5000积分";

// No button leads to the rules: a help button in the lower-right corner would lie over the reward countdown.
[[maybe_unused]] void menuHelpCallBack() {
    screens().entryHelp(Rules);
}

// Hours are not wrapped into days and odd seconds are dropped: 93784 gives 26 hours and 03
// minutes.
std::string rewardTimeText(int64_t seconds) {
    return fmt::format("系统发奖倒计时:{:02}小时{:02}分钟", seconds / 3600, seconds / 60 % 60);
}

// Minutes run past 59, so 3725 reads 62:05. Zero and less give the text for being ready, which
// challengeWait_ relies on once it has dropped below zero.
std::string challengeTimeText(int64_t seconds) {
    return seconds > 0 ? fmt::format("挑战倒计时:{:02}:{:02}", seconds / 60, seconds % 60) : "可以发起挑战";
}

std::string whole(float value) {
    return std::to_string(wholeNumber(value));
}

}  // namespace

void LocalRingListLayer::init() {
    addPicture("Common/shop_bg_2.png", ScreenCenter);
    addPicture("Skill/skill_bg0.png", {ScreenCenter.x, 27}, {.anchor = Anchor::Bottom});
    addPicture("Common/player_info.png", OwnCardCorner, {.anchor = Anchor::BottomLeft});
    ownValues_ = addGroup();
    // The tick set up here uses strip_, which is added further down; it reads the member when it
    // runs, so strip_ has to be in place before initData() starts the clock.
    buildCountdowns();
    constexpr int Buttons = 1000;
    addButton({"Common/add_normal.png", "Common/add_highlight.png"}, {240, 65}, [this] { menuAddTimeCallback(); },
              {.z = Buttons});
    addButton({"Common/rewards_normal.png", "Common/rewards_highlight.png"}, {792, 67}, [] {},
              {.anchor = Anchor::BottomLeft, .z = Buttons});
    strip_ = add<LocalRingListDataLayer>();
    showOwnValues();
}

void LocalRingListLayer::buildCountdowns() {
    addPicture("Common/record_bg.png", ClockFieldCorner, {.anchor = Anchor::BottomLeft});
    // The challenge wait is kept but never shown.
    challengeTime_ = addLabel(challengeTimeText(0), {20, 50}, {.color = Colors::Black, .anchor = Anchor::Left, .z = 3});
    challengeTime_->setVisible(false);
    const auto rewardTime = addLabel(rewardTimeText(0), {792, 50},
                                     {.box = {520, 70}, .align = Align::Center, .vAlign = VAlign::Center, .z = 3});
    // One beat for the screen: each tick shows the times it finds and then takes a second away, and the reward
    // time rests at zero. The heads of the strip go with the same beat.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::Never,
                                 .away = Countdown::Away::Stops,
                                 .writesAtStart = false,
                                 .writesBeforeCounting = true};
    // The clock has to go on ticking at zero, since the heads and the challenge wait hang on its
    // ticks and not on the reward time.
    rewardClock_ =
        add<Countdown>(rules, [rewardTime](int64_t seconds) { rewardTime->setText(rewardTimeText(seconds)); });
    rewardClock_->onEveryTick = [this] {
        // The old value is shown and then lowered: a wait of 5 shows 00:05 and leaves 4.
        challengeTime_->setText(challengeTimeText(challengeWait_--));
        strip_->showNextHead();
    };
}

// Empties the group and draws it anew from g_Player and challengesLeft_, so it can be called again
// after either has changed; the background pictures lie outside the group and stay.
void LocalRingListLayer::showOwnValues() {
    ownValues_->removeAllChildren();
    const auto head = ownValues_->addAt<HeadPicture>(Point{108, 435}, OwnHeadScale);
    if (!g_Player.headPath.empty()) head->showPath(g_Player.headPath);

    const std::pair<Point, std::string> values[] = {
        {{85, 358}, std::to_string(g_Player.attack)}, {{85, 333}, std::to_string(g_Player.defend)},
        {{118, 308}, whole(g_Player.sociatyAdd)},     {{118, 282}, whole(g_Player.gongFuAdd)},
        {{118, 256}, whole(g_Player.ignoreDefend)},   {{118, 230}, whole(g_Player.ignoreAttack)},
        {{85, 204}, whole(g_Player.storm)},           {{85, 178}, whole(g_Player.dodge)},
    };
    for (const auto& [place, value] : values)
        ownValues_->addLabel(value, place, {.anchor = Anchor::Left, .maxWidth = 90});
    const TextStyle line{.anchor = Anchor::Left, .z = 3};
    ownValues_->addLabel(fmt::sprintf("龙虎榜排名%d", g_Player.ladderRank), {18, 90}, line);
    ownValues_->addLabel(fmt::sprintf("今日还可挑战%d次", challengesLeft_), {18, 60}, line);
}

void LocalRingListLayer::onEnter() {
    send(pt_ROLE_EnterGrabMatch_REQ{.roleId = g_Player.roleId});
    screens().removeShieldinglayer();
    screens().showLoading();
}

// Clears the counters but not the members copied from them, so an initData() that finds no
// counters shows the earlier numbers.
void LocalRingListLayer::onExit() {
    session().ladderCounters.clear_role_Data_NET();
}

// CountersOnly stops after the own values and leaves the strip and the clock as they are.
// KeepRewardTime rebuilds the strip but keeps the clock's seconds, while a code such as 7200 sets
// the clock to two hours.
void LocalRingListLayer::initData(int code) {
    if (!session().ladderCounters.empty()) {
        const LocalRingRoleGrabVOData& counters = session().ladderCounters.front();
        challengesLeft_ = counters.value2;
        price_ = counters.value4;
        challengesBought_ = counters.value5;
        challengeWait_ = counters.value6;
    }
    // Has to follow the copying above, because one of its labels prints challengesLeft_.
    showOwnValues();
    if (code == CountersOnly) return;
    if (code != KeepRewardTime) rewardClock_->set(code);
    strip_->initData();
    // Starting from the clock's own remainder serves both a freshly set time and a kept one.
    rewardClock_->start(rewardClock_->secondsLeft());
}

void LocalRingListLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    strip_->setPlayerHeadPath(roleId, path);
}

// The price and the number bought are those of the last counters copied, or zero before any have
// come.
void LocalRingListLayer::menuAddTimeCallback() {
    screens().open<FightZhufuPopup>(PurchaseSlot, FightZhufuPopup::Kind::LadderAttempts, price_, challengesBought_);
}

void LocalRingListLayer::menuReturnCallback() {
    screens().LocalRingListToscene();
}

}  // namespace bxxl
