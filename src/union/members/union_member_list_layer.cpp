/*
 * Holds both lists for the page's whole life and attaches one of them at a time. enter() empties
 * both, adds the wanted one and makes it send its request; the net functions then hand each answer
 * to the list it concerns, whether or not that list is attached. The menu functions reorder the
 * members or leave the page.
 */
#include "union/members/union_member_list_layer.h"

#include "union/members/u_apply_list_layer.h"
#include "union/members/u_member_list_layer.h"

namespace bxxl {

namespace {

// The lists' first row hangs from y 480, a little below the page's top.
Rect listArea(Rect page) {
    // Only the top is fixed: a page that starts at y 60 gives a list 420 high.
    constexpr float listTop = 480;
    return {page.x, page.y, page.width, listTop - page.y};
}

}  // namespace

UnionMemberListLayer::UnionMemberListLayer(unionControlLayer& hub, Rect area)
    : hub_(hub),
      applications_(engine::make<UApplyListLayer>(hub, listArea(area))),
      members_(engine::make<UMemberListLayer>(hub, listArea(area))) {}

void UnionMemberListLayer::enter(int32_t unionId, int32_t viewerPost, UnionRoster roster) {
    emptyLists();
    if (roster == UnionRoster::Applications) {
        addChild(applications_, 3);
        applications_->getListReq(unionId, viewerPost);
    } else {
        addChild(members_);
        members_->getListReq(unionId, viewerPost);
    }
}

void UnionMemberListLayer::emptyLists() {
    // These are the lists' own overrides, so the members' cache goes too, and a new visit asks the
    // server for everyone, unlike a change of order.
    applications_->deleteList();
    applications_->removeFromParent();
    members_->deleteList();
    members_->removeFromParent();
}

void UnionMemberListLayer::netListDataUpdate(UnionRoster roster) {
    roster == UnionRoster::Members ? members_->NetMemberListdataUpdate() : applications_->NetApplyListDataUpdate();
}

void UnionMemberListLayer::netMemberData(const UnionMemberData& member) {
    members_->netData(member);
}

void UnionMemberListLayer::netApplyData(const PlayerSimpleData& applicant) {
    applications_->netData(applicant);
}

void UnionMemberListLayer::netMemberDealData(int32_t roleId, const std::optional<UnionMemberData>& member) {
    members_->netDealData(roleId, member);
}

void UnionMemberListLayer::netApplyDealData(int32_t applicationKey, const std::optional<UnionMemberData>& newMember) {
    applications_->netDealData(applicationKey);
    // An accepted applicant is added to the members even while the applications are on show. That
    // row does not last into the member view, since enter() empties both lists first.
    if (newMember) members_->netData(*newMember);
}

void UnionMemberListLayer::netMemberHead(int32_t roleId, const std::string& path) {
    members_->netHead(roleId, path);
}

void UnionMemberListLayer::netApplyHead(int32_t applicationKey, const std::string& path) {
    applications_->netHead(applicationKey, path);
}

void UnionMemberListLayer::menuTimeCallBack() {
    members_->sortBy(UMemberListLayer::Order::ByTime);
}

void UnionMemberListLayer::menuOfferCallBack() {
    members_->sortBy(UMemberListLayer::Order::ByContribution);
}

void UnionMemberListLayer::menuReturnCallBack() {
    // The lists' area ends at 480, so these tops become offsets of 50 and 15. Emptying a list
    // keeps its offset, so the next visit starts there.
    constexpr float ApplicationsStart = 530, MembersStart = 495;
    hub_.memberListToManage();
    emptyLists();
    applications_->setListTop(ApplicationsStart);
    members_->setListTop(MembersStart);
}

}  // namespace bxxl
