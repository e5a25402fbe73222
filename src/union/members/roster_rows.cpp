/*
 * Builds the two kinds of roster row from one record each. Both constructors start with addHead(),
 * whose returned right edge places all the texts, then draw the rule and, if a callback came with
 * the record, the button. After that only the post line and the picture inside the head are
 * changed from outside.
 */
#include "union/members/roster_rows.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/default_head.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "union/union_texts.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 100;
constexpr float HeadScale = 0.6f;
constexpr TextStyle Small{.size = 18, .anchor = Anchor::Left};

// Both the constructor and updateData() use this, so a new post is written with its joining time
// in the same form.
std::string postLine(const UnionMemberData& member) {
    return fmt::sprintf("%s(入会时间:%s)", postName(member.post), member.joinTime);
}

}  // namespace

float RosterRow::addHead(int32_t roleId) {
    const Size picture = headPictureSize();
    // The head sits near the row's left edge, 30 below its top: a picture of 100 by 100 gets its
    // centre at x 45 and y 45.
    const Point center{0.25f * picture.width + 20, RowHeight - 30 - 0.25f * picture.height};
    const auto head = head_ = addAt<HeadPicture>(center, HeadScale);
    const Rect bounds = headArea(center, HeadScale);
    // The viewer's own head takes no taps.
    if (roleId != g_Player.roleId) {
        // The detail screen is given the downloaded picture: the head's code names none.
        addTapArea(bounds, [roleId, head] {
            send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
            // The path is read at the tap, not when the row is built, so a picture that was
            // downloaded later is the one passed on.
            screens().unionManageToDetail(head->path());
        });
    }
    return bounds.x + bounds.width;
}

void RosterRow::addRule() {
    addPicture("Common/line.png", {ScreenCenter.x - 180, -7}, {.scale = 0.8f});
}

UMemberItemLayer::UMemberItemLayer(const UnionMemberData& member, Callback onAction) {
    const float headRight = addHead(member.roleId);
    addLabel(member.name, {headRight + 10, RowHeight - 25}, {.size = 22, .anchor = Anchor::Left});
    post_ = addLabel(postLine(member), {headRight + 10, RowHeight - 50}, Small);
    addLabel(fmt::sprintf("帮贡:%d/%d(最后登陆:%s)", member.contribution, member.maxContribution, member.lastLogin),
             {headRight + 10, RowHeight - 75}, Small);
    addRule();
    if (onAction) {
        addButton("Common/enter_btn.png", {440, RowHeight - 16}, std::move(onAction), {.anchor = Anchor::TopLeft});
    }
}

// Name, contribution and button stay as they were built, even if the record carries other values.
void UMemberItemLayer::updateData(const UnionMemberData& member) {
    post_->setText(postLine(member));
}

UApplyItemLayer::UApplyItemLayer(const PlayerSimpleData& applicant, Callback onAction) {
    const float headRight = addHead(applicant.roleId);
    addLabel(applicant.name, {headRight + 40, RowHeight - 20}, {.size = 22, .anchor = Anchor::Left});
    addLabel(fmt::sprintf("等级:%d 攻/防%d/%d", applicant.level, applicant.attack, applicant.defence),
             {headRight + 40, RowHeight - 45}, Small);
    addLabel("申请入会", {headRight + 40, RowHeight - 70}, Small);
    addRule();
    if (onAction) {
        addButton("Common/enter_btn.png", {370, RowHeight - 40}, std::move(onAction), {.anchor = Anchor::TopLeft});
    }
}

}  // namespace bxxl
