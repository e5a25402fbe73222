/*
 * Draws one union's figures, its leader's head and the button that fits the player's tie to it.
 * The hub owns the records; build() makes the widgets from them, and changeData(), changeNum() and
 * changeName() later rewrite labels in place. The leader's picture takes a detour: its path is put
 * into the hub's record first and a one-shot timer shows it from there. Leaving and dissolving are
 * handed to the hub, while joining sends its request from here.
 */
#include "union/overview/union_detail_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "protocol/display/name_text.h"
#include "ui/layer_manage.h"
#include "ui/whole_number.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/head_picture.h"
#include "union/hub/union_control_layer.h"
#include "union/union_texts.h"

namespace bxxl {
namespace {

constexpr float Left = 40;
constexpr float GoodActivity = 60;
constexpr float LeaderHeadScale = 0.7f;
constexpr Size ButtonSize{160, 60};
constexpr Point ActionPlace{370, 120};
constexpr Point MessageAnchor{170, 120};
constexpr TextStyle Line{.color = Parchment, .anchor = Anchor::Left};

std::string numbersLine(const UnionDetailData& detail) {
    return fmt::sprintf("等级:%d 成员数:%d", detail.level, detail.memberCount);
}

// The callers judge `unknown` by different signs: build() by a contribution of -1, changeData() by
// a member record without a union.
std::string contributionLine(const UnionDetailData& detail, const UnionMemberData& own, bool unknown) {
    if (unknown) return "贡献值:未知";
    return fmt::sprintf("贡献值:%d(帮贡:%d/%d)", detail.offerLimit, own.contribution, own.maxContribution);
}

void menuAddCallBack(int32_t unionId) {
    send(pt_Group_AddApplys_REQ{.roleId = g_Player.roleId, .unionId = unionId});
}

void menuFightPaihangCallBack() {
    screens().sceneToUnionHeroList();
}

std::shared_ptr<Button> addWideButton(View& view, std::string caption, Point place, Callback onTap) {
    auto button = view.addTextButton(std::move(caption), place, std::move(onTap));
    stretchTo(*button, ButtonSize);
    return button;
}

}  // namespace

void unionDetailLayer::build() {
    removeAllChildren();
    // The label went with the other children, so netMessage() must make a new one instead of
    // writing to a detached one.
    message_ = nullptr;
    const UnionDetailData* detail = hub_.getUnionData();
    if (!detail) return;
    // The member record is read without a test: the hub must have one whenever it has a union
    // record.
    const UnionMemberData& own = *hub_.getUnionMemberData();

    name_ = addLabel(detail->name, {Left, 440}, {.size = 32, .color = Parchment, .anchor = Anchor::Left});
    addLabel("会长:" + detail->leaderName, {Left, 400}, Line);
    numbers_ = addLabel(numbersLine(*detail), {Left, 360}, Line);
    activity_ = addLabel(activityLine(detail->activity), {Left, 320}, Line);
    addLabel(fmt::sprintf("平均等级:%d", detail->averageLevel), {Left, 284}, Line);
    addActivityBar(detail->activity);
    contribution_ = addLabel(contributionLine(*detail, own, own.contribution == -1), {Left, 244}, Line);
    funds_ = addLabel(fundsLine(detail->funds), {Left, 204}, Line);
    bonus_ = addLabel(bonusLine(detail->bonus), {Left, 164}, Line);
    addHead(*detail);
    addActionButton(detail->unionId, own.post);
    if (warMessage_) {
        auto notice =
            addLabel("晚上帮战，都来，赢了有奖！", {80, 120}, {.size = 28, .color = Colors::Red, .box = {160, 0}});
        notice->setScale(0.6f);
    }
    if (detail->unionId == g_Player.unionId) {
        // At 160 wide, this button centred on 210 and the action button on 370 meet at 290.
        addWideButton(*this, "帮战积分", {210, ActionPlace.y}, menuFightPaihangCallBack);
    }
}

// The fill starts where the bar does: from the bar's middle a full union's fill would run half its width past the end.
// The mark stands just beyond the bar's right end.
void unionDetailLayer::addActivityBar(float activity) {
    constexpr Point center{340, 284};
    const auto bar = addPicture("Mission/mission_prog_e.png", center);
    const float width = bar->size().width;
    const char* fill = activity > GoodActivity ? "arena/prog_green.png" : "arena/prog_red.png";
    // Thousandths keep the fraction: an activity of 72.5 sets 72500 of 100000 and fills green,
    // while exactly 60 is still red.
    addAt<Gauge>(center - Point{width / 2, 0}, fill)->setValue(wholeNumber(activity * 1000), 100 * 1000);
    addPicture("Union/actdegree.png", center + Point{0.72f * width, 0});
}

void unionDetailLayer::addHead(const UnionDetailData& detail) {
    head_ = addAt<HeadPicture>({400, 410}, LeaderHeadScale);
    // Disarms a head tick still waiting from the previous build; it then shows nothing.
    headPending_ = false;
    if (detail.leaderHeadKey.empty()) return;
    if (const std::string known = session().get_head_Path_By_id(detail.leaderId); !known.empty()) {
        // The timer reads the path from the hub's record, so it has to be stored there before
        // initHead().
        hub_.setLeaderHeadPath(known);
        return initHead();
    }
    getUseHead(detail.leaderId, HeadTarget::UnionManage);
}

void unionDetailLayer::initHead() {
    headPending_ = true;
    schedule("updateTime", 0.1f, [this] {
        // Fetched again on the tick, as the record may have changed or gone since initHead().
        const UnionDetailData* detail = hub_.getUnionData();
        if (headPending_ && head_ && detail && !detail->leaderHeadPath.empty()) head_->showPath(detail->leaderHeadPath);
        headPending_ = false;
        unschedule("updateTime");
    });
}

void unionDetailLayer::addActionButton(int32_t unionId, int32_t post) {
    if (unionId != g_Player.unionId) {
        // The id is captured, so a tap applies to the union this button was made for.
        action_ = addWideButton(*this, "申请加入", ActionPlace, [unionId] { menuAddCallBack(unionId); });
        return;
    }
    if (post == UnionPost::Leader) {
        action_ = addWideButton(*this, "解散公会", ActionPlace, [this] { menuDismissCallaBack(); });
    } else {
        action_ = addWideButton(*this, "退出公会", ActionPlace, [this] { menuQuitCallBack(); });
    }
}

// The hub asks first, and sends the dissolve request for the leader and the leave request for anyone else.
void unionDetailLayer::menuQuitCallBack() {
    hub_.menuTuichugonghuiCallBack();
}

void unionDetailLayer::menuDismissCallaBack() {
    hub_.menuTuichugonghuiCallBack();
}

void unionDetailLayer::changeData() {
    const UnionDetailData* detail = hub_.getUnionData();
    // These labels and the action button are made in one build, so testing one covers the rest.
    if (!detail || !numbers_) return;
    const UnionMemberData& own = *hub_.getUnionMemberData();
    numbers_->setText(numbersLine(*detail));
    activity_->setText(activityLine(detail->activity));
    contribution_->setText(contributionLine(*detail, own, own.unionId == 0));
    funds_->setText(fundsLine(detail->funds));
    bonus_->setText(bonusLine(detail->bonus));
    // A player without a union can just apply: a button that said leave or dissolve is turned into
    // the join button, keeping its place.
    if (g_Player.unionId != 0) return;
    const int32_t unionId = detail->unionId;
    setCaption(*action_, "申请加入");
    action_->setCallback([unionId] { menuAddCallBack(unionId); });
}

void unionDetailLayer::changeNum() {
    const UnionDetailData* detail = hub_.getUnionData();
    if (detail && numbers_) numbers_->setText(numbersLine(*detail));
}

void unionDetailLayer::changeName() {
    const UnionDetailData* detail = hub_.getUnionData();
    if (detail && name_) name_->setText(cutName(detail->name));
}

void unionDetailLayer::netMessage(const std::string& text) {
    if (!message_) {
        // The first message makes the label, at {170, 96}; later ones replace its text.
        message_ = addLabel(text, MessageAnchor - Point{0, 24}, {.z = 1});
        return;
    }
    message_->setText(text);
}

}  // namespace bxxl
