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

void unionControlLayer::redrawFigures() {
    if (!detail_) return;
    figures_->show(*detail_);
    overview_->changeallDetail();
    managementPage_->updateData();
}

void unionControlLayer::manageNetData(UnionDetailData detail, UnionMemberData own) {
    detail_ = std::move(detail);
    own_ = std::move(own);
    memberPage_->setViewerPost(own_.post);
    redrawFigures();
    if (page_ != Page::Overview) return;
    overview_->netData();
    if (detail_->unionId == g_Player.unionId && own_.post > UnionPost::Member) {
        sendForOwnUnion<pt_Group_GetApplys_REQ>();
    }
}

void unionControlLayer::updataData() {
    redrawFigures();
    if (tab_ == Tab::Members) enterApplyList();
}

void unionControlLayer::netMemberData(UnionRoster roster) {
    if (page_ == Page::Members) memberPage_->netListDataUpdate(roster);
    if (page_ == Page::Overview) overview_->showNum();
}

void unionControlLayer::netApplyDealData(int32_t applicationKey, const std::optional<UnionMemberData>& newMember) {
    if (detail_ && newMember) ++detail_->memberCount;
    redrawFigures();
    memberPage_->netApplyDealData(applicationKey, newMember);
}

void unionControlLayer::netMemberDealData(bool recount, int32_t roleId, const std::optional<UnionMemberData>& member) {
    if (detail_ && recount) {
        --detail_->memberCount;
        redrawFigures();
    }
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
    if (overview_->parent()) return overview_->netError(text);
    screens().popupPrompt(text);
}

void unionControlLayer::netFoundingFailed() {
    overview_->netFoundingFailed();
}

void unionControlLayer::netOfferLimitDealData(int32_t limit) {
    if (detail_ && limit != -1) detail_->offerLimit = limit;
    redrawFigures();
}

void unionControlLayer::netUnionNameDealData(const std::string& name) {
    if (detail_) detail_->name = name;
    redrawFigures();
}

void unionControlLayer::netUnionGetRewardsDealData() {
    if (detail_) detail_->dailyBonus = 0;
    redrawFigures();
}

void unionControlLayer::netUnionGetWeekRewardsDealData() {
    if (detail_) detail_->contributionReward = 0;
    redrawFigures();
}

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
    redrawFigures();
}

void unionControlLayer::netSkillDeal() {
    netMissionDeal();
    updataData();
}

void unionControlLayer::changeUnionFightMsg(bool signedUp) {
    overview_->changeUnionFightMsg(signedUp);
}

void unionControlLayer::exitUnion() {
    updataUnionDetail();
    forgetOwnUnion();
    own_.unionId = 0;
    own_.post = UnionPost::None;
    redrawFigures();
}

void unionControlLayer::dissolveUnion() {
    // The information screen lies over the hub and does not put it back.
    if (screens().currentScreen() == ScreenId::PlayerInfo && parent()) screens().InfoToScene();
    if (screens().currentScreen() == ScreenId::UnionHub) return screens().SwitchLayerGoBack(true);
    screens().release(ScreenId::UnionHub);
}

}  // namespace bxxl
