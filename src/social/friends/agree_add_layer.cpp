/*
 * Puts friend requests to the player one at a time. changeData() sets the applicant and the text,
 * and either button sends the decision for that applicant and then passes the bar to onDecided_,
 * whose owner loads the next request or removes the bar.
 */
#include "social/friends/agree_add_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/requests.h"

namespace bxxl {
namespace {

constexpr int32_t Agree = 1, Refuse = 2;
constexpr Point Middle{ScreenCenter.x, 32};

}  // namespace

AgreeAddLayer::AgreeAddLayer(std::function<void(AgreeAddLayer&)> onDecided) : onDecided_(std::move(onDecided)) {}

void AgreeAddLayer::init() {
    // The bar covers part of a row, whose controls must not be tapped through it.
    addTapArea(addPicture("Friend/buddy_bar.png", Middle)->bounds(), [] {});
    // Empty until changeData(), which needs this label and so must follow init().
    text_ = addLabel({}, Middle + Point{-300, 0},
                     {.size = 24, .color = Colors::Black, .anchor = Anchor::Left, .maxWidth = 295});
    addButton("Friend/buddy_accept.png", Middle + Point{60, 0}, [this] { menuAgreeCallBack(); });
    addButton("Friend/buddy_refuse.png", Middle + Point{190, 0}, [this] { menuDisagreeCallBack(); });
}

void AgreeAddLayer::changeData(int32_t roleId, const std::string& text) {
    roleId_ = roleId;
    text_->setText(text);
}

void AgreeAddLayer::menuAgreeCallBack() {
    decide(Agree);
}

void AgreeAddLayer::menuDisagreeCallBack() {
    decide(Refuse);
}

void AgreeAddLayer::decide(int32_t decision) {
    send(pt_ROLE_FriendsDealApply_REQ{.roleId = g_Player.roleId, .applicantId = roleId_, .decision = decision});
    // Last, because the callback may remove the bar.
    onDecided_(*this);
}

}  // namespace bxxl
