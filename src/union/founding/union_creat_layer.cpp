#include "union/founding/union_creat_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {

void unionCreatLayer::init() {
    addVeil();
    addBox("Common/jiadian_bg.png");
    addLabel("创建帮会", {480, 524}, {.size = 24});
    addLabel("帮会名称", {300, 450}, {.anchor = Anchor::Left});
    const Rect frame = addPicture("Union/edit_bg.png", {480, 400})->bounds();
    name_ = add<DTCursorTextField>(Rect{frame.x + 10, frame.y + 6, frame.width - 20, frame.height - 12});
    addButton({"Common/guanbi_normal.png", "Common/guanbi_select.png"}, {380, 140},
              [] { screens().closeUnionCreatLayer(); });
    addButton({"Common/shenqing_normal.png", "Common/shenqing_select.png"}, {580, 140}, [this] { menuCreatCallback(); },
              {.scale = 1.15f});
}

void unionCreatLayer::onEnter() {
    // The field enters the scene after this dialog.
    scheduleOnce("openIME", 0, [this] { name_->openIME(); });
}

void unionCreatLayer::menuCreatCallback() {
    if (name_->getString().empty()) return screens().popupPrompt("名称不能为空");
    send(pt_Group_Create_REQ{.roleId = g_Player.roleId, .name = name_->getString()});
    screens().showLoading();
}

}  // namespace bxxl
