/*
 * Shows a question with two buttons and sends the request that belongs to it. The kind given at
 * construction selects both the text in question() and the request in menuButtonSubCall(), so a
 * new kind needs a case in each. The two values change their meaning with the kind, and some kinds
 * use neither.
 */
#include "ui/boxes/fight_zhufu_popup.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

FightZhufuPopup::FightZhufuPopup(Kind kind, int32_t value, int32_t value2)
    : kind_(kind), value_(value), value2_(value2) {}

void FightZhufuPopup::init() {
    const auto picture = addPicture("Common/popup_bg_s.png", ScreenCenter);
    const Size face = picture->size();
    addLabel(question(), ScreenCenter,
             {.size = 24, .box = {face.width / 2, face.height / 2}, .align = Align::Center, .z = 1});
    const ButtonStyle Style{.scale = 0.8f, .z = 5};
    // The button is made without a place because its width is needed to work out where both
    // buttons go.
    const auto confirm = addButton(
        Pictures::standard(), {}, [this] { menuButtonSubCall(); }, Style);
    const float buttonWidth = confirm->size().width;
    // With a button width of 100 and a face 200 high, the centres lie 60 to the left and right of
    // the middle and 70 below it.
    const Point first = ScreenCenter - Point{buttonWidth / 2 + 10, 0.7f * face.height / 2};
    const Point second = first + Point{buttonWidth / 2 + 20 + buttonWidth / 2, 0};
    confirm->setPosition(first);
    addButton(
        Pictures::standard(), second, [this] { menuButtonResCall(); }, Style);
    addCaption("确定", first);
    addCaption("取消", second);
}

std::string FightZhufuPopup::question() const {
    switch (kind_) {
        case Kind::WarMultiplier: return "花费100元宝本轮帮战每次所获积分X2~5";
        case Kind::WarStamina:
            // The price rises by 20 with each purchase: 20 at a value of 0, 60 at 2. Widening
            // before the addition keeps the largest value from overflowing.
            return fmt::sprintf("你已经精疲力竭，失去战斗力.花费%d元宝增加%d点气", (int64_t{value_} + 1) * 20, 5);
        case Kind::CopyAttempts:
            return fmt::sprintf("你已经精疲力竭，失去战斗力.花费%d元宝增加%d点行动点", value_, value2_);
        case Kind::TransferUnion: return "公会转让,需要100元宝";
        case Kind::DeleteRole: return "是否删除该入口，可点击删除按钮前文字进入游戏";
        case Kind::LadderAttempts: return fmt::sprintf("行动点不足，花费%d元宝恢复%d点行动点", value_, value2_);
    }
    return {};
}

void FightZhufuPopup::menuButtonSubCall() {
    const int32_t roleId = g_Player.roleId;
    // Only the transfer and the deletion send the values on. For the other kinds a price or an
    // amount is display only, and the request carries just the role id.
    switch (kind_) {
        case Kind::WarMultiplier: send(pt_GroupWar_BuyNScore_REQ{.roleId = roleId}); break;
        case Kind::WarStamina: send(pt_GroupWar_BuyStamina_REQ{.roleId = roleId}); break;
        case Kind::CopyAttempts: send(pt_ROLE_CarbonBuy_REQ{.roleId = roleId}); break;
        case Kind::TransferUnion:
            send(pt_Group_Transfer_REQ{.roleId = roleId, .unionId = value_, .memberId = value2_});
            break;
        case Kind::DeleteRole: send(pt_DeleteRole_REQ{.entryId = value_}); break;
        case Kind::LadderAttempts: send(pt_ROLE_BuyGrabMatch_REQ{.roleId = roleId}); break;
    }
    // The transfer is the one request sent without the wait overlay.
    if (kind_ != Kind::TransferUnion) screens().showLoading();
    close();
}

}  // namespace bxxl
