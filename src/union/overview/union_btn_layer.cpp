/*
 * Lays out the overview's buttons and decides which of them react. They start disabled, and
 * netData() opens them once the shown union and the player's post are known; showNum() puts the
 * applicant count on the first until the view is left.
 */
#include "union/overview/union_btn_layer.h"

#include <tuple>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"

namespace bxxl {
namespace {

constexpr Point Members{90, 150};
constexpr float BadgeInset = 0.35f;

}  // namespace

void unionBtnLayer::init() {
    // The order counts: netData() and showNum() take the first entry for the member list, and
    // netData() the last for the leader's management.
    const std::tuple<const char*, Point, Callback> entries[] = {
        {"成员", Members, [this] { hub_.enterMemberList(); }},
        {"仓库", {240, 150}, [] { screens().SwitchLayerWithId(ScreenId::UnionHub, ScreenId::UnionStorage); }},
        {"动态", {390, 150}, [] { screens().SceneToUnionDynamic(); }},
        {"任务", {90, 80}, [this] { hub_.enterMission(); }},
        // Only a panel that its tab has built comes up.
        {"阵法", {240, 80}, [this] { hub_.enterSkill(); }},
        {"管理公会", {390, 80}, [this] { hub_.enterUnionManageLayer(); }},
    };
    const Pictures pictures{"Common/button_normal.png", "Common/button_highlight.png", "Common/button_highlight.png"};
    for (const auto& [caption, place, action] : entries) {
        buttons_.push_back(addButton(pictures, place, action, {.caption = caption, .size = StandardCaption}));
    }
    initBtn();
}

void unionBtnLayer::initBtn() {
    for (const auto& button : buttons_) button->setEnabled(false);
}

void unionBtnLayer::netData(int32_t unionId, int32_t post) {
    const bool own = unionId == g_Player.unionId;
    for (const auto& button : buttons_) button->setEnabled(own);
    // These two override the loop: the member list opens for any union shown, management for the
    // leader of the player's own.
    buttons_.front()->setEnabled(true);
    buttons_.back()->setEnabled(own && post == UnionPost::Leader);
}

void unionBtnLayer::showNum() {
    if (badge_ || session().unionApplicants.empty()) return;
    const Button& members = *buttons_.front();
    const Size size = members.size();
    badge_ = addGroup();
    const auto picture = badge_->addPicture("Common/num_bg.png", {}, {.z = 10});
    const Size badge = picture->size();
    // The badge sits a little inside the button's corner: with a 120 by 50 button the corner is
    // {150, 175}, and a 40 by 40 badge centres on {136, 161}.
    const Point corner = Members + Point{size.width / 2, size.height / 2};
    const Point center = corner - Point{BadgeInset * badge.width, BadgeInset * badge.height};
    picture->setPosition(center);
    badge_->addLabel(fmt::sprintf("%d", session().unionApplicants.size()), center, {.size = 18, .z = 11});
}

void unionBtnLayer::onExit() {
    if (badge_) badge_->removeFromParent();
    badge_ = nullptr;
}

}  // namespace bxxl
