/*
 * Lists applicants and lets the viewer settle their applications. getListReq() asks for the list,
 * NetApplyListDataUpdate() queues the applicants held by the session, and netData() turns each
 * person's details into a row. The base class knows rows by role id while answers and heads come
 * by application key, so roleIds_ links the two. netDealData() takes a settled application out
 * again.
 */
#include "union/members/u_apply_list_layer.h"

#include <algorithm>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "protocol/display/player_data.h"
#include "ui/widgets/head_picture.h"
#include "union/hub/union_control_layer.h"
#include "union/members/roster_rows.h"

namespace bxxl {
namespace {

constexpr int32_t Agree = 1, Refuse = 2;

// The decision is a template argument, so that each button gets a plain function of the two ids
// which the popup hands over.
template <int32_t decision>
void decide(int32_t unionId, int32_t applicationKey) {
    send(pt_Group_DealApply_REQ{
        .roleId = g_Player.roleId, .unionId = unionId, .applicationKey = applicationKey, .decision = decision});
}

}  // namespace

void UApplyListLayer::getListReq(int32_t unionId, int32_t viewerPost) {
    unionId_ = unionId;
    viewerPost_ = viewerPost;
    // The post is stored even when no request goes out, because buildRow() reads it to decide on
    // the button.
    if (viewerPost > UnionPost::Member) send(pt_Group_GetApplys_REQ{.roleId = g_Player.roleId, .unionId = unionId});
}

void UApplyListLayer::deleteList() {
    GetSimpleDataClass::deleteList();
    roleIds_.clear();
    items_.clear();
    headPaths_.clear();
}

void UApplyListLayer::NetApplyListDataUpdate() {
    for (const ApplySimpleData_NET& application : session().unionApplicants) addGetList(application.roleId);
}

void UApplyListLayer::sendItemMessage(int32_t roleId) {
    send(pt_ROLE_FightGetDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
}

void UApplyListLayer::netData(const PlayerSimpleData& applicant) {
    // The row is opened before the answer is checked, because addRowOf() is also what tells the
    // queue that this person has been answered.
    View* row = addRowOf(applicant.roleId);
    if (!row) return;
    const auto& applications = session().unionApplicants;
    const auto application = std::ranges::find(applications, applicant.roleId, &ApplySimpleData_NET::roleId);
    // It may be a late answer to another list, or to an application that is settled.
    if (unionId_ != g_Player.unionId || application == applications.end()) return removeRowOf(applicant.roleId);

    const int32_t key = application->applicationKey;
    buildRow(*row, applicant, key);
    // A head key of "0" ends the work here, before even a path known to the session is looked up;
    // the member list tries the known path first.
    if (applicant.headKey == "0") return;
    if (const std::string known = session().get_head_Path_By_id(applicant.roleId); !known.empty()) {
        return netHead(key, known);
    }
    getUseHead(key, HeadTarget::UnionApplicants);
}

void UApplyListLayer::netHead(int32_t applicationKey, const std::string& path) {
    const auto roleId = roleIds_.find(applicationKey);
    // A head whose application has been settled or cleared meanwhile is dropped.
    if (roleId == roleIds_.end()) return;
    headPaths_[applicationKey] = path;
    // try_emplace keeps a path that the session already holds for this role; only the row takes
    // the new one.
    session().headPaths.try_emplace(roleId->second, path);
    headArrived(applicationKey);
}

void UApplyListLayer::showWaitingHead(int32_t applicationKey) {
    const auto item = items_.find(applicationKey);
    const auto path = headPaths_.find(applicationKey);
    // The application may have been settled between the head's arrival and this tick, so both
    // lookups can fail.
    if (item == items_.end() || path == headPaths_.end() || path->second.empty()) return;
    item->second->head().showPath(path->second);
}

void UApplyListLayer::buildRow(View& row, const PlayerSimpleData& applicant, int32_t applicationKey) {
    roleIds_[applicationKey] = applicant.roleId;
    const Callback action = [this, applicationKey] { offerActions(applicationKey); };
    items_[applicationKey] = row.add<UApplyItemLayer>(applicant, viewerPost_ > UnionPost::Member ? action : Callback());
}

void UApplyListLayer::netDealData(int32_t applicationKey) {
    items_.erase(applicationKey);
    headPaths_.erase(applicationKey);
    // The key leaves roleIds_ before removeRowOf() runs, since that calls rowOrder(), which would
    // otherwise still list the removed role. An unknown key changes nothing.
    if (const auto entry = roleIds_.extract(applicationKey)) removeRowOf(entry.mapped());
}

// The map is sorted by key: with keys 3 and 9 for roles 70 and 40, the rows go 70, 40, where the
// base class would put 40 first.
std::vector<int32_t> UApplyListLayer::rowOrder() const {
    std::vector<int32_t> roleIds;
    for (const auto& [key, roleId] : roleIds_) roleIds.push_back(roleId);
    return roleIds;
}

void UApplyListLayer::offerActions(int32_t applicationKey) {
    hub_.enterBtnPopup({{"同意", decide<Agree>}, {"拒绝", decide<Refuse>}, {"取消"}}, unionId_, applicationKey);
}

}  // namespace bxxl
