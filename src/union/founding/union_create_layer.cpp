#include "union/founding/union_create_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {
namespace {

// A request counts as out for as long as this timer runs.
constexpr char RequestOut[] = "requestOut";
constexpr float TimeOutSeconds = 15;

}  // namespace

void unionCreateLayer::init() {
    addLabel("创 建 公 会", {480, 560}, {.size = 32});
    addLabel("输入公会名称:", {425, 484}, {.anchor = Anchor::Right});
    addPicture("Friend/add_edit.png", {550, 484});
    name_ = addTextField(
        *this, Rect{445, 466, 210, 36},
        FieldStyle{.placeholder = "输入公会名称:", .color = Colors::Black, .inputMode = 2, .maxCharacters = 10});
    addLabel("创建公会条件:\n1.等级达到40\n2.需要花费200个元宝", {340, 380},
             {.size = 28, .color = Parchment, .anchor = Anchor::Left, .box = {400, 0}});
    addTextButton(
        "创 建 公 会", {480, 264}, [this] { menuCreateUnionCallBack(); }, 1.3f);
    error_ = addLabel("", {480, 210}, {.maxWidth = 800});
}

void unionCreateLayer::menuCreateUnionCallBack() {
    if (isScheduled(RequestOut)) return;
    if (name_->getString().empty()) return screens().popupPrompt("名称不能为空");
    send(pt_Group_Create_REQ{.roleId = g_Player.roleId, .name = name_->getString()});
    name_->setString({});
    scheduleOnce(RequestOut, TimeOutSeconds, [this] { netErrorData("网络超时，请稍后再试！"); });
}

void unionCreateLayer::netErrorData(const std::string& text) {
    error_->setText(text);
    acceptSubmission();
}

void unionCreateLayer::acceptSubmission() {
    unschedule(RequestOut);
}

void unionCreateLayer::onExit() {
    netErrorData({});
}

}  // namespace bxxl
