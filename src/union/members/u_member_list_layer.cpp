#include "union/members/u_member_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "union/hub/union_control_layer.h"
#include "union/members/roster_rows.h"

namespace bxxl {
namespace {

template <class Request>
void sendAbout(int32_t unionId, int32_t memberId) {
    send(Request{.roleId = g_Player.roleId, .unionId = unionId, .memberId = memberId});
}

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
    GetSimpleDataClass::deleteList();
    send(pt_Group_GetMembers_REQ{.roleId = g_Player.roleId, .unionId = unionId_, .order = static_cast<int32_t>(order)});
}

void UMemberListLayer::deleteList() {
    GetSimpleDataClass::deleteList();
    cache_.clear();
}

void UMemberListLayer::setViewerPost(int32_t post) {
    if (std::exchange(viewerPost_, post) == post) return;
    for (const auto& [roleId, member] : cache_) redrawRow(member);
}

void UMemberListLayer::NetMemberListdataUpdate() {
    for (const UnionMemberSimpleData_NET& entry : session().unionMembers) addGetList(entry.roleId);
}

void UMemberListLayer::sendItemMessage(int32_t roleId) {
    sendAbout<pt_Group_GetMemberDetail_REQ>(unionId_, roleId);
}

void UMemberListLayer::beforeRequest() {
    // Members already seen come back from the cache at once, as many as lead the queue.
    while (const auto roleId = nextQueued()) {
        const UnionMemberData* known = lookUp(cache_, *roleId);
        if (!known) return;
        netData(known->withoutHeadPath());
    }
}

void UMemberListLayer::netData(UnionMemberData member) {
    if (!addRowOf(member.roleId)) return;
    redrawRow(member);
    const int32_t roleId = member.roleId;
    const std::string headKey = member.headKey;
    cache_[roleId] = std::move(member);
    if (const std::string known = session().get_head_Path_By_id(roleId); !known.empty()) return netHead(roleId, known);
    if (headKey != "0") getUseHead(roleId, HeadTarget::UnionMembers);
}

void UMemberListLayer::netHead(int32_t roleId, const std::string& path) {
    UnionMemberData* member = lookUp(cache_, roleId);
    if (!member) return;
    member->headPath = path;
    arrivedHeads_.push_back(roleId);
}

void UMemberListLayer::afterRequest() {
    for (const int32_t roleId : std::exchange(arrivedHeads_, {})) {
        if (const UnionMemberData* member = lookUp(cache_, roleId); member && !member->headPath.empty()) {
            redrawRow(*member);
        }
    }
}

void UMemberListLayer::netDealData(int32_t roleId, const std::optional<UnionMemberData>& member) {
    if (!member) {
        removeRowOf(roleId);
        cache_.erase(roleId);
    } else if (UnionMemberData* known = lookUp(cache_, member->roleId)) {
        redrawRow(*known = *member);
    }
}

void UMemberListLayer::redrawRow(const UnionMemberData& member) {
    View* row = rowOf(member.roleId);
    if (!row) return;
    const Callback action = [this, roleId = member.roleId, post = member.post] { offerActions(roleId, post); };
    row->removeAllChildren();
    row->add<UMemberItemLayer>(member, outranks(viewerPost_, member.post) ? action : Callback());
}

void UMemberListLayer::offerActions(int32_t roleId, int32_t post) {
    std::vector<UnionBtnItem> items;
    if (viewerPost_ == UnionPost::Leader) {
        items.push_back({"公会转让", std::bind_front(&unionControlLayer::confirmTransfer, &hub_)});
        items.push_back(post == UnionPost::ViceLeader ? UnionBtnItem{"取消副会长", sendAbout<pt_Group_CancelVice_REQ>}
                                                      : UnionBtnItem{"任命副会长", sendAbout<pt_Group_SetVice_REQ>});
    }
    items.push_back({"删除", sendAbout<pt_Group_OutMembers_REQ>});
    items.push_back({"取消"});
    hub_.enterBtnPopup(std::move(items), unionId_, roleId);
}

}  // namespace bxxl
