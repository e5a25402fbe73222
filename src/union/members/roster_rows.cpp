#include "union/members/roster_rows.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/display/player_data.h"
#include "protocol/display/union_data.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "union/union_texts.h"

namespace bxxl {
namespace {

constexpr Rect HeadArea{14, 14, 72, 72};
constexpr float TextX = 100;
constexpr float TextWidth = 356;

}  // namespace

void RosterRow::addHead(int32_t roleId, const std::string& headKey, HeadTarget target) {
    addHeadTap(roleId, addAt<HeadPicture>(HeadArea.center(), HeadArea.width, roleId, headKey, target));
}

void RosterRow::addHead(int32_t roleId, const std::string& headPath) {
    const auto head = addAt<HeadPicture>(HeadArea.center(), HeadArea.width);
    head->showPath(headPath);
    addHeadTap(roleId, head);
}

void RosterRow::addHeadTap(int32_t roleId, const std::shared_ptr<HeadPicture>& head) {
    if (roleId == g_Player.roleId) return;
    addTapArea(HeadArea, [roleId, head] {
        send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
        screens().unionManageToDetail(head->path());
    });
}

void RosterRow::addLines(const std::string& name, const std::string& second, const std::string& third,
                         Callback onAction) {
    const TextStyle small{.size = 18, .color = Parchment, .anchor = Anchor::Left, .maxWidth = TextWidth};
    addLabel(name, {TextX, 77}, {.size = 22, .anchor = Anchor::Left, .maxWidth = TextWidth});
    addLabel(second, {TextX, 49}, small);
    addLabel(third, {TextX, 24}, small);
    addPanel("Common/line.png", {10, 0, 504, 4});
    if (onAction) addButton("Common/enter_btn.png", {486, 50}, std::move(onAction), {.scale = 1.2f});
}

UMemberItemLayer::UMemberItemLayer(const UnionMemberData& member, Callback onAction) {
    addHead(member.roleId, member.headPath);
    addLines(member.name, fmt::sprintf("%s(入会时间:%s)", postName(member.post), member.joinTime),
             fmt::sprintf("帮贡:%d/%d(最后登陆:%s)", member.contribution, member.maxContribution, member.lastLogin),
             std::move(onAction));
}

UApplyItemLayer::UApplyItemLayer(const PlayerSimpleData& applicant, Callback onAction) {
    addHead(applicant.roleId, applicant.headKey, HeadTarget::UnionApplicants);
    addLines(applicant.name, fmt::sprintf("等级:%d 攻/防%d/%d", applicant.level, applicant.attack, applicant.defence),
             "申请入会", std::move(onAction));
}

}  // namespace bxxl
