/*
 * Offers a name field and a button to found a union, and lets one request out at a time. The flag
 * requestOut_ is set on sending and cleared by an error text or by leaving the panel. The error
 * label is made on the first error and reused until the panel is left.
 */
#include "union/founding/union_create_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {
namespace {

constexpr Point ErrorAnchor{200, ScreenCenter.y - 70};
constexpr Size ButtonSize{160, 60};

}  // namespace

void unionCreateLayer::init() {
    addLabel("创 建 公 会", ScreenCenter + Point{0, 200}, {.size = 32});
    addLabel("输入公会名称:", {30, ScreenCenter.y + 150}, {.anchor = Anchor::Left});
    const Point field = ScreenCenter + Point{0, 100};
    addPicture("Friend/add_edit.png", field, {.z = 1});
    name_ = addTextField(*this, Rect{field.x - 115, field.y - 15, 230, 30},
                         FieldStyle{.placeholder = "输入公会名称:",
                                    .size = 24,
                                    .face = "Arial",
                                    .color = Colors::Black,
                                    .inputMode = 2,
                                    .maxCharacters = 10});
    name_->setZOrder(2);
    addLabel("创建公会条件:\n1.等级达到40\n2.需要花费200个元宝", {30, ScreenCenter.y + 20},
             {.size = 28, .color = Parchment, .anchor = Anchor::Left, .box = {960, 100}, .vAlign = VAlign::Center});
    auto button = addButton(Pictures::standard(), {365, ScreenCenter.y - 70}, [this] { menuCreateUnionCallBack(); },
                            {.caption = "创 建 公 会", .z = 1});
    stretchTo(*button, ButtonSize);
}

void unionCreateLayer::menuCreateUnionCallBack() {
    if (requestOut_) return;
    const std::string name = name_->getString();
    // The name was copied above, so the field can be emptied before it is checked and sent.
    name_->setString({});
    // Returns before the flag is set, so the player can try again at once.
    if (name.empty()) return screens().popupPrompt("名称不能为空");
    send(pt_Group_Create_REQ{.roleId = g_Player.roleId, .name = name});
    requestOut_ = true;
}

void unionCreateLayer::netErrorData(const std::string& text) {
    if (!error_) {
        error_ = addLabel(text, ErrorAnchor - Point{0, 20}, {.z = 1});
    } else {
        error_->setText(text);
    }
    requestOut_ = false;
}

void unionCreateLayer::onExit() {
    if (error_) error_->removeFromParent();
    // Without this reset the next error would be written into a label that is no longer in the
    // panel.
    error_ = nullptr;
    requestOut_ = false;
}

}  // namespace bxxl
