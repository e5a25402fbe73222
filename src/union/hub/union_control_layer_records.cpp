// What the hub does with the answers: keeping its two records, and passing the news on to its pages.

#include "engine/log.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"
#include "union/hub/union_figures.h"
#include "union/management/manage_union_layer.h"
#include "union/members/union_member_list_layer.h"
#include "union/overview/union_manage_layer.h"
#include "union/own_union.h"

namespace bxxl {

// Both records are replaced whatever page is up, so a page opened later finds the new ones. With
// the members page up, the overview is only told to changeallDetail; pages other than these two
// get no call. The applicants are asked for only when the union shown is the player's own and the
// post in the new record is above Member.
void unionControlLayer::manageNetData(UnionDetailData detail, UnionMemberData own) {
    detail_ = std::move(detail);
    own_ = std::move(own);
    if (page_ == Page::Members) return overview_->changeallDetail();
    if (page_ != Page::Overview) return;
    overview_->netData();
    if (detail_->unionId == g_Player.unionId && own_.post > UnionPost::Member) {
        sendForOwnUnion<pt_Group_GetApplys_REQ>();
    }
}

// Refreshes the figures once there is a record, then, with the members tab chosen, goes through
// chooseMenu and enterApplyList again.
void unionControlLayer::updataData() {
    if (detail_) figures_->refresh(*detail_, UnionDetailData::from(session().unionDetail));
    if (tab_ != Tab::Members) return;
    chooseMenu(Tab::Members);
    enterApplyList();
}

// Only the kind of roster is passed: the handlers have already put the list itself in the session.
void unionControlLayer::netMemberData(UnionRoster roster) {
    if (page_ == Page::Members) memberPage_->netListDataUpdate(roster);
    if (page_ == Page::Overview) overview_->showNum();
}

void unionControlLayer::netApplyHeadPath(int32_t applicationKey, const std::string& path) {
    memberPage_->netApplyHead(applicationKey, path);
}

void unionControlLayer::netMemberHeadPath(int32_t roleId, const std::string& path) {
    memberPage_->netMemberHead(roleId, path);
}

void unionControlLayer::manageNetHead(int32_t roleId, const std::string& path) {
    if (!detail_ || roleId != detail_->leaderId) return;
    // try_emplace leaves a path that the session already has for this role as it is, while the
    // record below takes the new one.
    session().headPaths.try_emplace(roleId, path);
    detail_->leaderHeadPath = path;
    if (page_ == Page::Overview) overview_->netHead();
}

void unionControlLayer::setLeaderHeadPath(const std::string& path) {
    if (detail_) detail_->leaderHeadPath = path;
}

void unionControlLayer::netApplyDealData(int32_t applicationKey, const std::optional<UnionMemberData>& newMember) {
    memberPage_->netApplyDealData(applicationKey, newMember);
}

// pt_Group_OutMembers_RESP_handler passes no member and may ask for a recount; a new post comes
// with the member and without a recount.
void unionControlLayer::netMemberDealData(bool recount, int32_t roleId, const std::optional<UnionMemberData>& member) {
    if (recount) overview_->changeUnionNum();
    memberPage_->netMemberDealData(roleId, member);
}

void unionControlLayer::netMemberDetailData(const UnionMemberData& member) {
    if (page_ == Page::Members) return memberPage_->netMemberData(member);
    engine::logLine("================layerId != UNION_MEMBER_ID=============");
}

void unionControlLayer::setPlayerSimpleData(const PlayerSimpleData& applicant) {
    if (page_ == Page::Members) memberPage_->netApplyData(applicant);
}

void unionControlLayer::manageNetError(const std::string& text) {
    if (page_ == Page::Overview) overview_->netError(text);
}

void unionControlLayer::netOfferLimitDealData(int32_t limit) {
    // -1 is no limit to store, and without a record there is nothing to change.
    if (!detail_ || limit == -1) return;
    detail_->offerLimit = limit;
    overview_->changeOfferLimit(limit);
}

void unionControlLayer::netUnionNameDealData(const std::string& name) {
    if (!detail_) return;
    detail_->name = name;
    overview_->changeUnionName();
}

// The record is cleared first because the management page reads the amount back from it; at 0 its
// claim button sends nothing more.
void unionControlLayer::netUnionGetRewardsDealData() {
    if (!detail_) return;
    detail_->dailyBonus = 0;
    managementPage_->changeUnionRewards();
}

void unionControlLayer::netUnionGetWeekRewardsDealData() {
    if (!detail_) return;
    detail_->contributionReward = 0;
    managementPage_->changeUnionWeekRewards();
}

// Copies just these six fields from the stored detail. The name, the offer limit and the two
// rewards stay as the hub has them.
void unionControlLayer::updataUnionDetail() {
    if (!detail_) return;
    const auto stored = UnionDetailData::from(session().unionDetail);
    detail_->memberCount = stored.memberCount;
    detail_->secondCount = stored.secondCount;
    detail_->funds = stored.funds;
    detail_->level = stored.level;
    detail_->bonus = stored.bonus;
    detail_->activity = stored.activity;
}

void unionControlLayer::netMissionDeal() {
    updataUnionDetail();
    const auto stored = UnionMemberData::from(session().ownUnionMember);
    own_.contribution = stored.contribution;
    own_.maxContribution = stored.maxContribution;
    own_.post = stored.post;
    overview_->changeDetail();
}

// updataUnionDetail has to run before updataData, which shows the activity and the bonus from
// detail_.
void unionControlLayer::netSkillDeal() {
    updataUnionDetail();
    const auto stored = UnionMemberData::from(session().ownUnionMember);
    own_.contribution = stored.contribution;
    own_.maxContribution = stored.maxContribution;
    own_.post = stored.post;
    updataData();
}

void unionControlLayer::changeUnionFightMsg(bool signedUp) {
    overview_->changeUnionFightMsg(signedUp);
}

void unionControlLayer::exitUnion() {
    updataUnionDetail();
    // The player's id and the hub's own record are cleared together, so the own-union check in
    // manageNetData stops matching this union.
    g_Player.unionId = 0;
    own_.unionId = 0;
    own_.post = UnionPost::None;
    overview_->changeBtn(UnionDetailData::from(session().unionDetail).unionId, UnionPost::None);
    overview_->changeDetail();
}

// The hub stays empty until it is released; the overview page alone may come back to it.
void unionControlLayer::dissolveUnion() {
    // The overview page is told before the hub's children are removed.
    overview_->dissolveUnion();
    removeAllChildren();
    emptied_ = true;
}

}  // namespace bxxl
