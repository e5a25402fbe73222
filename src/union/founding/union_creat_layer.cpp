/*
 * Shows a dialog that asks for a union's name, opens the keyboard on entering and sends the name
 * on request. The loading screen it then puts up is taken down by the answer to the creation, on
 * failure too.
 */
#include "union/founding/union_creat_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {

void unionCreatLayer::init() {
    addBox("Common/jiadian_bg.png");
    addLabel("创建帮会", ScreenCenter + Point{0, 204}, {.size = 24});
    addLabel("帮会名称", ScreenCenter + Point{-175, 130});
    const Rect frame = addPicture("Union/edit_bg.png", ScreenCenter + Point{0, 80})->bounds();
    // The field is larger than its frame: a frame 200 wide gives a field of 300.
    name_ = add<DTCursorTextField>(Rect{frame.x + 10, frame.y + 6, frame.width * 1.5f, frame.height * 1.2f},
                                   FieldStyle{.face = "Arial"});
    addButton({"Common/guanbi_normal.png", "Common/guanbi_select.png"}, {380, 140},
              [] { screens().closeUnionCreatLayer(); });
    addButton({"Common/shenqing_normal.png", "Common/shenqing_select.png"}, {580, 140},
              [this] { menuCreatCallback(); });
}

void unionCreatLayer::onEnter() {
    // The field enters the scene after this dialog.
    scheduleOnce("openIME", 0, [this] { name_->openIME(); });
}

void unionCreatLayer::menuCreatCallback() {
    // Only an empty name is stopped here; a single space is sent.
    if (name_->getString().empty()) return screens().popupPrompt("名称不能为空");
    send(pt_Group_Create_REQ{.roleId = g_Player.roleId, .name = name_->getString()});
    screens().showLoading();
}

}  // namespace bxxl
