/*
 * Shows one gift-pack activity with the player's current tier, counts down to a timed tier and
 * sends the claim. Progress comes from the server: onEnter asks for it, and the answer handler
 * stores it in the session and calls updateRewardInfo. That works out the tier through
 * giftPackTier, looks up its row in the reward table by group and tier, and leaves the status to
 * showTier. group_ and tier_ keep the result for menuRewardCallBack.
 */
#include "shop/helper/li_bao_huo_dong_layer.h"

#include <limits>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "shop/helper/activity_kind.h"
#include "ui/helper_page.h"

namespace bxxl {
namespace {

constexpr const char* WaitTimer = "wait";

// A reward group, and the tier that follows its last.
constexpr std::pair<int32_t, int32_t> CompletedTiers[] = {{1, 6}, {2, 7}, {3, 15}, {4, 8}, {5, 8}, {6, 6}};

int32_t tierAfter(int32_t collected) {
    return collected < std::numeric_limits<int32_t>::max() ? collected + 1 : collected;
}

// The first tier whose flag is 1. Without one: one past the last if that was collected, otherwise two past it.
int32_t flaggedTier(std::initializer_list<int32_t> flags) {
    // Flags 2, 1, 0, 0, 0 give tier 2. Five flags without a 1 give 6 if the last is above 0, else
    // 7. The list must not be empty, as its last flag may be read.
    const auto* open = std::ranges::find(flags, 1);
    const auto tier = static_cast<int32_t>(open - flags.begin()) + 1;
    return open != flags.end() || *std::prev(flags.end()) > 0 ? tier : tier + 1;
}

RoleHortationVOData* ownProgress() {
    return session().rewardStates.empty() ? nullptr : &session().rewardStates.front();
}

void askForProgress() {
    send(pt_ROLE_GetHortation_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

std::string contentText(const ActDetailVOData& activity) {
    return "活动内容:" + activity.text5;
}

}  // namespace

std::optional<int32_t> giftPackTier(const RoleHortationVOData& progress, int activityIndex, int32_t tierCap) {
    const RoleHortationVOData& p = progress;
    switch (activityIndex) {
        case 0: return p.value3;
        case 1: return tierAfter(p.value6);
        case 2: return tierAfter(p.value4);
        case 3: return tierAfter(p.value5);
        case 4: {
            const auto days = {p.value9, p.value10, p.value11, p.value12, p.value13, p.value14, p.value15};
            const int32_t tier = flaggedTier(days);
            // The cap holds back the seven real tiers only: with a cap of 3 an open fifth day
            // gives 3, while 8 and 9, for no open day, pass through so that updateRewardInfo can
            // tell finished from unfinished.
            return tier <= std::ssize(days) ? std::min(tier, tierCap) : tier;
        }
        case 5: return flaggedTier({p.value16, p.value17, p.value18, p.value19, p.value20});
        default: return std::nullopt;
    }
}

LiBaoHuoDongLayer* LiBaoHuoDongLayer::getInstance() {
    return findHelperPage<LiBaoHuoDongLayer>(HelperPage::GiftPack);
}

const ActDetailVOData* LiBaoHuoDongLayer::activity() const {
    const auto& details = session().activityDetails;
    return index_ >= 0 && index_ < std::ssize(details) ? &details[index_] : nullptr;
}

void LiBaoHuoDongLayer::init() {
    // Placed from the page's top-left corner; the content's holder hangs 600 below it.
    const Point corner{area_.x, area_.top()};
    // Both children are made before the early returns, because updateRewardInfo and updateInfo
    // rely on them being there.
    status_ = addLabel({}, corner + Point{270, -30}, {.box = {230, 48}, .align = Align::Center});
    content_ = add<FreshmanHelpMsgLayer>(Rect{corner + Point{150, -600 + 87}, {330, 420}},
                                         activity() ? contentText(*activity()) : "");
    if (!activity()) return;
    if (!ownProgress()) return status_->setText("正在获取数据");

    analyzeData();
    const auto& tiers = session().rewardTable;
    // The group's first row stands in until the answer to onEnter's request brings a redraw with
    // the player's own tier. Without a row group_ stays Unknown, and until that redraw
    // menuRewardCallBack sends nothing.
    const auto first = std::ranges::find(tiers, activity()->value4, &HortationVOData::value2);
    if (first == tiers.end()) return;
    group_ = first->value2;
    tier_ = first->value3;
    showTier(*first);
}

void LiBaoHuoDongLayer::onEnter() {
    if (activity()) askForProgress();
}

void LiBaoHuoDongLayer::analyzeData() {
    tier_ = giftPackTier(*ownProgress(), index_, g_Player.giftProgress).value_or(tier_);
}

void LiBaoHuoDongLayer::updateInfo(int activityIndex) {
    if (std::exchange(index_, activityIndex) == activityIndex || !activity()) return;
    if (activity()->value3 == ActivityKind::TimedGiftPack) askForProgress();
    updateRewardInfo();
    content_->updateInfo(contentText(*activity()));
}

void LiBaoHuoDongLayer::updateRewardInfo() {
    // Drops a pending tick first, so that a redraw caused by an answer isn't followed by the old
    // tick as well.
    unschedule(WaitTimer);
    if (!ownProgress() || !activity()) return;
    analyzeData();
    group_ = activity()->value4;

    const auto& tiers = session().rewardTable;
    const auto tier = std::ranges::find_if(
        tiers, [this](const HortationVOData& row) { return row.value2 == group_ && row.value3 == tier_; });
    if (tier == tiers.end()) {
        const bool completed = std::ranges::count(CompletedTiers, std::pair(group_, tier_)) > 0;
        status_->setText(completed ? "恭喜你全部完成" : "未完成任务");
    } else if (showTier(*tier)) {
        // Counts the second locally: with value5 at 300 and value7 at 180 this draw shows 2
        // minutes 0 seconds, the next tick 1 and 59. Once nothing is missing, showTier shows text9
        // and sets no timer.
        ++ownProgress()->value7;
    }
}

bool LiBaoHuoDongLayer::showTier(const HortationVOData& tier) {
    const int64_t missing = int64_t{tier.value5} - ownProgress()->value7;
    const bool waiting = activity()->value3 == ActivityKind::TimedGiftPack && missing > 0;
    status_->setText(waiting ? fmt::sprintf("倒计时:%2d:%2d", missing / 60, missing % 60) : tier.text9);
    if (waiting) scheduleOnce(WaitTimer, 1, [this] { updateRewardInfo(); });
    return waiting;
}

void LiBaoHuoDongLayer::menuRewardCallBack() {
    if (group_ == Unknown || tier_ == Unknown) return;
    send(pt_ROLE_GainHortation_REQ{.roleId = g_Player.roleId, .groupId = group_, .tier = tier_});
    screens().showLoading();
}

}  // namespace bxxl
