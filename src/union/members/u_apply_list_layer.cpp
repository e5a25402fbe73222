#include "union/members/u_apply_list_layer.h"

#include <algorithm>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/display/player_data.h"
#include "union/hub/union_control_layer.h"
#include "union/members/roster_rows.h"

namespace bxxl {
namespace {

constexpr int32_t Agree = 1, Refuse = 2;

template <int32_t decision>
void decide(int32_t unionId, int32_t applicationKey) {
    send(pt_Group_DealApply_REQ{
        .roleId = g_Player.roleId, .unionId = unionId, .applicationKey = applicationKey, .decision = decision});
}

}  // namespace

void UApplyListLayer::getListReq(int32_t unionId, int32_t viewerPost) {
    unionId_ = unionId;
    viewerPost_ = viewerPost;
    if (viewerPost > UnionPost::Member) send(pt_Group_GetApplys_REQ{.roleId = g_Player.roleId, .unionId = unionId});
}

void UApplyListLayer::NetApplyListDataUpdate() {
    if (unionId_ != g_Player.unionId) return;
    for (const ApplySimpleData_NET& application : session().unionApplicants) addGetList(application.roleId);
}

void UApplyListLayer::sendItemMessage(int32_t roleId) {
    send(pt_ROLE_FightGetDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
}

void UApplyListLayer::netData(const PlayerSimpleData& applicant) {
    View* row = addRowOf(applicant.roleId);
    if (!row) return;
    const auto& applications = session().unionApplicants;
    const auto application = std::ranges::find(applications, applicant.roleId, &ApplySimpleData_NET::roleId);
    // It may be a late answer to another list, or to an application that is settled.
    if (unionId_ != g_Player.unionId || application == applications.end()) return removeRowOf(applicant.roleId);

    roleIds_[application->applicationKey] = applicant.roleId;
    const Callback action = [this, key = application->applicationKey] { offerActions(key); };
    row->add<UApplyItemLayer>(applicant, viewerPost_ > UnionPost::Member ? action : Callback());
}

void UApplyListLayer::netDealData(int32_t applicationKey) {
    if (const auto entry = roleIds_.extract(applicationKey)) removeRowOf(entry.mapped());
}

std::vector<int32_t> UApplyListLayer::rowOrder() const {
    std::vector<int32_t> roleIds;
    for (const auto& [key, roleId] : roleIds_) roleIds.push_back(roleId);
    return roleIds;
}

void UApplyListLayer::offerActions(int32_t applicationKey) {
    hub_.enterBtnPopup({{"同意", decide<Agree>}, {"拒绝", decide<Refuse>}, {"取消"}}, unionId_, applicationKey);
}

}  // namespace bxxl
