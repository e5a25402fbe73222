#include "social/gm/online_reply_layer.h"

#include "character/player_attribute.h"
#include "engine/utf8.h"
#include "net/player_session.h"
#include "platform/java_bridge.h"
#include "protocol/social_requests.h"
#include "social/gm/gm_question.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

void openFeedback(int mode) {
    enterUserFeedback(std::to_string(session().serverId), mode, std::to_string(g_Player.roleId));
}

}  // namespace

OnlineReplyInfoLayer::OnlineReplyInfoLayer(onlineHelp question)
    : RectLayer({14, 96, 932, 490}), question_(std::move(question)) {}

void OnlineReplyInfoLayer::init() {
    constexpr size_t LongestAnswer = 249;
    if (question_.state == onlineHelp::NoQuestion) return;
    addQuestionRow(*this, question_.firstText + " " + question_.questionTime, question_.question);
    if (question_.state != onlineHelp::Answered) return;
    addAnswerRow(*this, "江湖GM " + question_.answerHeader,
                 std::string(engine::cutUtf8(question_.firstText, LongestAnswer)));
}

void OnlineReplySendChatLayer::sendLine(const std::string& text) {
    if (auto* screen = screens().find<OnlineReplyLayer>()) screen->sendReplyInfo(text);
}

void OnlineReplyLayer::init() {
    addBackdrop("Common/bg.png");
    addPanel("Common/gm_bg.png", {10, 82, 940, 520});
    LayerManage::backBtn(*this, [] { screens().onlineReplyToScene(); });
    body_ = addGroup({}, 10);
}

void OnlineReplyLayer::onEnter() {
    body_->removeAllChildren();
    scheduleOnce("ask", 0.5f, [this] { updateTime(); });
    screens().stopMainMenuBlinkByTag(GmButtonTag);
}

void OnlineReplyLayer::updateTime() {
    screens().showLoading();
    send(pt_ROLE_GetOnlineHelp_REQ{.roleId = g_Player.roleId});
}

void OnlineReplyLayer::showReply(const onlineHelp& question) {
    question_ = question;
    showInfolist();
    screens().disMissLoading();
}

void OnlineReplyLayer::showInfolist() {
    body_->removeAllChildren();
    body_->add<OnlineReplyInfoLayer>(question_);
    body_->addTextButton(question_.state == onlineHelp::NoQuestion ? "提问" : "撤销", {ScreenCenter.x, 37},
                         [this] { menuPlayerInput(); });
}

void OnlineReplyLayer::menuPlayerInput() {
    if (question_.state != onlineHelp::NoQuestion) return menuCanaleGMQuestionCallBack();
    addChild(engine::make<OnlineReplySendChatLayer>(), OnlineReplySendChatLayer::Depth,
             OnlineReplySendChatLayer::Depth);
}

void OnlineReplyLayer::sendReplyInfo(const std::string& text) {
    screens().showLoading();
    send(pt_ROLE_AddOnlineHelp_REQ{.roleId = g_Player.roleId, .text = text});
}

void OnlineReplyLayer::menuLookatInfo() {
    openFeedback(1);
}

void OnlineReplyLayer::menuCheckuoInfo() {
    openFeedback(2);
}

}  // namespace bxxl
