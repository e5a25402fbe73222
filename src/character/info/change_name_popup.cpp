#include "character/info/change_name_popup.h"

#include "character/package/item_ids.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void ChangeNamePopup::init() {
    addVeil();
    addBox("Common/popup_bg_s.png");
    addLabel("请输入新昵称", {480, 395}, {.size = 24, .color = Parchment});
    addPanel("Friend/add_edit.png", {320, 306, 320, 48});
    field_ = addTextField(*this, Rect{332, 306, 296, 48},
                          FieldStyle{.color = Colors::Black, .inputMode = 2, .maxCharacters = 12});
    addTextButton("确定", {480, 245}, [this] { menuChangeNameCallBack(); });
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
