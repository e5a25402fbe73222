/*
 * Shows another player's detail in two tabs and keeps the guide's mask over the control that the
 * current step needs. setData() takes the answer and, for a player in a union, waits for
 * setUnionData(); both end in showData(), which fills the tabs and ends the loading display. tab_
 * is None until then. discardOnLeaving_ decides in onExit() whether the content survives a
 * departure.
 */
#include "social/detail/friend_info_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/business/business_lists.h"
#include "protocol/requests.h"
#include "social/detail/friend_state_layer.h"
#include "social/detail/friendship.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Point FeeButton{480, 440};
constexpr Size WidenedButton{140, 48};
// Over the fee tab's corner and the top left of the first card's picture, which opens the card.
constexpr Rect StealHole{8, 441, 150, 150};

// For a centre of (480, 320) and a size of 140 by 48 this gives {410, 296, 140, 48}.
Rect around(Point center, Size size) {
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
}
constexpr const char* PointsNotice = "60级以上玩家的保护费才可以产积分";
constexpr Color TabCaption{170, 173, 92};

// finishMakeFriendStep() counts on from MakeFriendStep, 106, so 107 must stay the step that
// follows it.
constexpr int32_t OpenFeesStep = 107, LeaveStep = 109;

// Each hole lies over the control that the step asks for.
std::optional<Rect> guideHole(int32_t step) {
    switch (step) {
        case MakeFriendStep: return around(FriendStateLayer::FriendButton, WidenedButton);
        case OpenFeesStep: return around(FeeButton, WidenedButton);
        case StealStep: return StealHole;
        case LeaveStep: return CloseButtonHole;
        default: return std::nullopt;
    }
}

}  // namespace

void FriendInfoLayer::init() {
    addPicture("Common/shop_bg_1.png", {ScreenCenter.x, ScreenSize.height}, {.anchor = Anchor::Top});
    addPicture("Common/shop_bg_2.png", ScreenCenter);
    addLabel("侠友信息", {ScreenCenter.x, 607}, {.size = 32});
    addButton(Pictures::close(), {927, 607},
              [this] { tab_ == Tab::Fees ? menuStateCallBack() : menuReturnCallBack(); });
    buildInfoTab();
    buildFeeTab();
    addLabel(PointsNotice, {ScreenCenter.x, 18}, {.color = Colors::Red, .z = 6});
    showTab(Tab::None);
}

void FriendInfoLayer::buildInfoTab() {
    infoPane_ = add<FriendStateLayer>(*this);
    infoPane_->addButton({"Common/btn_tq_1.png", "Common/btn_tq_2.png"}, FeeButton, [this] { menuBusinessCallBack(); })
        ->setScale(1.4f, 1);
}

void FriendInfoLayer::changePlayerBusiness(const RoleBusinessData_NET& fee) {
    fees_->changePlayer(fee);
}

void FriendInfoLayer::buildFeeTab() {
    feeTab_ = addGroup();
    feeTab_->addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    const auto marker = feeTab_->addPicture("Business/shengyi_selected.png", {9, 439}, {.anchor = Anchor::BottomLeft});
    const Point middle = marker->bounds().center();
    const char* characters[] = {"保", "护", "费"};
    // The characters stand one above the other, 30, 0 and -30 units from the marker's middle.
    for (int line = 0; line < 3; ++line) {
        feeTab_->addLabel(characters[line], middle + Point{0, 30.0f - 30.0f * static_cast<float>(line)},
                          {.size = 24, .color = TabCaption, .z = 4});
    }
    fees_ = feeTab_->add<ProtectBusinessLayer>(FeeOwner::Other);
}

void FriendInfoLayer::onEnter() {
    // Coming back to kept content arms the discarding again, so keeping it holds for one
    // departure.
    discardOnLeaving_ = tab_ != Tab::None;
    if (tab_ == Tab::None) screens().showLoading();
    UpdataGuide();
}

void FriendInfoLayer::onExit() {
    if (!std::exchange(discardOnLeaving_, false)) return;
    showTab(Tab::None);
    // Not every list names a picture, and the next player must not get this one's.
    infoPane_->setHeadPath({});
}

void FriendInfoLayer::setData(PlayerDetailData detail) {
    // The partner's record comes in an answer of its own; until then the last player's partner
    // must not show.
    infoPane_->updataxialvinfo({}, 0);
    detail_ = std::move(detail);
    if (detail_->unionId == 0) return showData();
    send(pt_Group_Get_REQ{.roleId = detail_->roleId, .unionId = detail_->unionId});
}

void FriendInfoLayer::setUnionData(const std::string& unionName, int32_t contribution, int32_t post) {
    // Union data with no detail to complete is ignored.
    if (!detail_) return;
    detail_->unionName = unionName;
    detail_->unionContribution = contribution;
    detail_->unionPost = post;
    showData();
}

void FriendInfoLayer::showData() {
    // Both callers have made sure that detail_ holds a value.
    fees_->showPlayer(*detail_);
    infoPane_->showData(*detail_);
    showTab(Tab::Info);
    // onEnter() cleared the flag if it ran before there was anything to show.
    discardOnLeaving_ = true;
    screens().disMissLoading();
}

void FriendInfoLayer::showTab(Tab tab) {
    tab_ = tab;
    infoPane_->setVisible(tab == Tab::Info);
    feeTab_->setVisible(tab == Tab::Fees);
}

void FriendInfoLayer::updataxialvinfo() {
    if (!detail_ || session().spouses.empty()) return;
    const ROLE_FereGet_Data_NET& partner = session().spouses.front();
    // The session may hold another player's record, so value1 must match the id on show.
    if (partner.value1 == detail_->roleId) infoPane_->updataxialvinfo(partner.name, partner.value4);
}

void FriendInfoLayer::changeStateAddBtn(bool add) {
    infoPane_->changeAddBtn(add);
}

void FriendInfoLayer::setHeadPath(const std::string& path) {
    infoPane_->setHeadPath(path);
}

void FriendInfoLayer::UpdataGuide() {
    // Removed first, so a step without a hole here leaves no mask behind.
    screens().removeShieldinglayer();
    // Off the scene, the mask would shut the player in over a control that is not there.
    if (!parent()) return;
    if (const auto hole = guideHole(g_Player.guideStep)) screens().addShieldinglayer(*hole);
}

void FriendInfoLayer::menuReturnCallBack() {
    screens().detailBack();
}

void FriendInfoLayer::menuStateCallBack() {
    if (tab_ == Tab::Fees) showTab(Tab::Info);
}

void FriendInfoLayer::menuBusinessCallBack() {
    if (tab_ != Tab::Info) return;
    showTab(Tab::Fees);
    // Opening the fees completes step 107; the mask then moves from the button to StealHole.
    if (g_Player.guideStep != OpenFeesStep) return;
    g_Player.guideStep = StealStep;
    UpdataGuide();
}

}  // namespace bxxl
