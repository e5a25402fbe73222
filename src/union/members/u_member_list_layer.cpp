/*
 * Lists members and offers the actions that the viewer may take on them. An id from the session's
 * list goes through the queue to sendItemMessage(), which answers from cache_ or asks the server;
 * either way netData() builds the row. cache_ outlives a change of order, while shown_ holds the
 * record behind each row, including its head path. netDealData() keeps records and rows in step
 * when a member changes or leaves.
 */
#include "union/members/u_member_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/widgets/head_picture.h"
#include "union/hub/union_control_layer.h"
#include "union/members/roster_rows.h"

namespace bxxl {
namespace {

// Serves the detail request and the popup's buttons alike. A Request must declare these three
// fields in this order, as designated initialisers require.
template <class Request>
void sendAbout(int32_t unionId, int32_t memberId) {
    send(Request{.roleId = g_Player.roleId, .unionId = unionId, .memberId = memberId});
}

// A vice leader may act on plain members only, not on another vice leader; any lower post may act
// on nobody.
bool outranks(int32_t viewerPost, int32_t post) {
    if (viewerPost == UnionPost::Leader) return post != UnionPost::Leader;
    return viewerPost == UnionPost::ViceLeader && post == UnionPost::Member;
}

}  // namespace

void UMemberListLayer::getListReq(int32_t unionId, int32_t viewerPost) {
    unionId_ = unionId;
    viewerPost_ = viewerPost;
    sortBy(Order::ByContribution);
}

void UMemberListLayer::sortBy(Order order) {
    // The base version is called by name to pass over this class's override, which would also
    // clear cache_ and make every member be asked for again.
    GetSimpleDataClass::deleteList();
    send(pt_Group_GetMembers_REQ{.roleId = g_Player.roleId, .unionId = unionId_, .order = static_cast<int32_t>(order)});
}

void UMemberListLayer::deleteList() {
    GetSimpleDataClass::deleteList();
    cache_.clear();
    shown_.clear();
    items_.clear();
}

void UMemberListLayer::NetMemberListdataUpdate() {
    for (const UnionMemberSimpleData_NET& entry : session().unionMembers) addGetList(entry.roleId);
}

void UMemberListLayer::sendItemMessage(int32_t roleId) {
    // A cached member is answered within the queue's own tick, so the queue hears of the answer
    // before this send returns. The record goes without its head path, and netData() looks the
    // head up afresh.
    if (const UnionMemberData* known = lookUp(cache_, roleId)) return netData(known->withoutHeadPath());
    sendAbout<pt_Group_GetMemberDetail_REQ>(unionId_, roleId);
}

void UMemberListLayer::netData(UnionMemberData member) {
    View* row = addRowOf(member.roleId);
    if (!row) return;
    buildRow(*row, member);
    cache_.try_emplace(member.roleId, member);
    // The row has to be built first: netHead() ignores a role that is not in shown_.
    if (const std::string known = session().get_head_Path_By_id(member.roleId); !known.empty()) {
        netHead(member.roleId, known);
    } else if (member.headKey != "0") {
        getUseHead(member.roleId, HeadTarget::UnionMembers);
    }
}

void UMemberListLayer::netHead(int32_t roleId, const std::string& path) {
    const auto shown = shown_.find(roleId);
    if (shown == shown_.end()) return;
    // The path goes into the row's record only; the cached one is left alone.
    shown->second.headPath = path;
    headArrived(roleId);
}

void UMemberListLayer::showWaitingHead(int32_t roleId) {
    const auto item = items_.find(roleId);
    const auto shown = shown_.find(roleId);
    if (item == items_.end() || shown == shown_.end() || shown->second.headPath.empty()) return;
    item->second->head().showPath(shown->second.headPath);
}

void UMemberListLayer::netDealData(int32_t roleId, const std::optional<UnionMemberData>& member) {
    if (member) {
        // A change goes by the role id inside the record, not by the roleId argument, and is
        // ignored when no row was built for it.
        const auto item = items_.find(member->roleId);
        if (item == items_.end()) return;
        item->second->updateData(*member);
        // The old path is saved before the record is overwritten. If the row had "a.png" and the
        // new record has an empty path, the row keeps "a.png" and the cached copy stays empty.
        std::string headPath = shown_[member->roleId].headPath;
        shown_[member->roleId] = cache_[member->roleId] = *member;
        if (member->headPath.empty()) shown_[member->roleId].headPath = std::move(headPath);
        return;
    }
    removeRowOf(roleId);
    shown_.erase(roleId);
    items_.erase(roleId);
    // Without this, a role listed again later would be shown from its old record.
    cache_.erase(roleId);
}

// Whether a row has the action button is settled when it is made; the actions follow the member's post at the touch.
void UMemberListLayer::buildRow(View& row, const UnionMemberData& member) {
    // The id is captured by value, because the record belongs to netData() and is gone by the time
    // of the touch.
    const Callback action = [this, roleId = member.roleId] { offerActions(roleId); };
    items_[member.roleId] = row.add<UMemberItemLayer>(member, outranks(viewerPost_, member.post) ? action : Callback());
    shown_[member.roleId] = member;
}

void UMemberListLayer::offerActions(int32_t roleId) {
    const auto shown = shown_.find(roleId);
    if (shown == shown_.end()) return;
    const int32_t post = shown->second.post;
    // The post may have changed since the button was made: a vice leader touching the row of a
    // member who has since become vice leader gets no popup.
    if (!outranks(viewerPost_, post)) return;
    std::vector<UnionBtnItem> items;
    if (viewerPost_ == UnionPost::Leader) {
        // With the hub bound in front, this takes the same two ids as the sendAbout() functions
        // beside it.
        items.push_back({"公会转让", std::bind_front(&unionControlLayer::confirmTransfer, &hub_)});
        items.push_back(post == UnionPost::ViceLeader ? UnionBtnItem{"取消副会长", sendAbout<pt_Group_CancelVice_REQ>}
                                                      : UnionBtnItem{"任命副会长", sendAbout<pt_Group_SetVice_REQ>});
    }
    items.push_back({"删除", sendAbout<pt_Group_OutMembers_REQ>});
    items.push_back({"取消"});
    hub_.enterBtnPopup(std::move(items), unionId_, roleId);
}

}  // namespace bxxl
