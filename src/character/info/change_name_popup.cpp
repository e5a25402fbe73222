/*
 * Asks for a nickname and sends it with the rename card's item id. An empty name brings a prompt
 * and leaves the popup open; any other is sent unchecked, and the popup closes under the loading
 * sign without waiting for the answer.
 */
#include "character/info/change_name_popup.h"

#include "character/package/item_ids.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void ChangeNamePopup::init() {
    addBox("Common/popup_bg_s.png");
    addChild(LayerManage::createLabel("请输入新昵称", ScreenCenter + Point{0, 70}, Anchor::Center));
    // The box stands on the popup's middle line: further left it would hang over the popup's edge.
    const Rect edit = addPicture("Friend/add_edit.png", ScreenCenter + Point{0, 10})->bounds();
    field_ = addTextField(
        *this, edit,
        FieldStyle{.face = "Arial", .color = Colors::Black, .inputMode = 2, .maxCharacters = 12, .centred = true});
    // The edit picture's bounds place both the field and this button, so moving the picture moves
    // them along.
    addTextButton(
        "确定", {edit.center().x, edit.center().y - 50}, [this] { menuChangeNameCallBack(); }, 0.8f);
}

void ChangeNamePopup::menuChangeNameCallBack() {
    const std::string& nickname = field_->getString();
    if (nickname.empty()) return screens().popupPrompt("昵称不能为空");
    send(pt_ROLE_UseItemRename_REQ{.roleId = g_Player.roleId, .itemId = ItemId::RenameCard, .nickname = nickname});
    field_->closeIME();
    screens().showLoading();
    close();
}

}  // namespace bxxl
