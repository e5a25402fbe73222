/*
 * Asks for an amount of one weapon and turns it into a gift request. init() builds the controls
 * and fills in 1; the button's callback reads the typed text and checks it against the owned
 * count. Only an amount that passes is sent, and then the popup closes and the loading sign comes
 * up.
 */
#include "character/gifts/give_weapon_popup.h"

#include <charconv>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// 0 for a text that does not begin with a number, or with one too large.
int32_t leadingNumber(std::string_view text) {
    // from_chars leaves this untouched when it fails, so the initial 0 is the answer for both
    // failures. "12ab" gives 12.
    int32_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

GiveWeaponPopup::GiveWeaponPopup(std::string friendName, WeaponData weapon, int32_t friendId)
    : friendName_(std::move(friendName)), weapon_(std::move(weapon)), friendId_(friendId) {}

void GiveWeaponPopup::init() {
    addBox("Common/popup_bg_s.png", ScreenCenter, {.stretch = {400, 240}});
    addLabel(fmt::sprintf("%s:%s\"%s\"", "赠送", friendName_, weapon_.name), {480, 390},
             {.size = 24, .box = {300, 0}, .align = Align::Center});
    addPicture(weapon_.iconPath, {355, 295}, {.stretch = {80, 80}});
    addLabel(fmt::sprintf("%s:", "数量"), {415, 325}, {.size = 24, .anchor = Anchor::Left});
    constexpr Rect CountBox{485, 303, 160, 44};
    addPanel("Friend/add_edit.png", CountBox);
    count_ = addTextField(
        *this, CountBox,
        FieldStyle{.placeholder = "0", .face = "Arial", .color = Colors::Black, .maxCharacters = 10, .centred = true});
    count_->setString("1");
    addTextButton("赠送", {565, 255}, [this] { menuGiveCallback(); });
}

void GiveWeaponPopup::menuGiveCallback() {
    count_->closeIME();
    const int32_t count = leadingNumber(count_->getString());
    // The field takes ten digits, so 9999999999 can be typed; it overflows int32_t, reads as 0 and
    // is refused here like an empty text.
    if (count <= 0 || count > weapon_.owned) return screens().popupPrompt("错误输入");
    send(pt_ROLE_PRESENT_REQ{
        .roleId = g_Player.roleId, .friendId = friendId_, .weaponCode = weapon_.code, .count = count});
    close();
    screens().showLoading();
}

}  // namespace bxxl
