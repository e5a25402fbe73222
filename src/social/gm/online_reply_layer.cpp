/*
 * Runs the GM screen, where a player asks a question, reads the answer or withdraws the question.
 * Entering hides the button and schedules updateTime, which asks for the current question;
 * showReply takes the record, captions the button and rebuilds the body. A tap on the button then
 * either opens the input box, whose text comes back through sendReplyInfo, or withdraws the
 * question, depending on question_.state.
 */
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

// The view reaches above the screen, so that its panel hangs from 40 below the screen's top.
OnlineReplyInfoLayer::OnlineReplyInfoLayer(onlineHelp question)
    : RectLayer({0, 48, ScreenSize.width, 680}), question_(std::move(question)) {}

void OnlineReplyInfoLayer::init() {
    constexpr size_t LongestAnswer = 249;
    // Measured from the bottom of the screen. The view spans 48 to 728, so a first row of 680 + 48
    // - 600 = 128 ends at 600, and the picture hangs down from there.
    constexpr float PanelTop = 600;
    // The panel lies under the rows that follow.
    addRow(size().height + 48 - PanelTop)
        .addPicture("Common/gm_bg.png", {ScreenCenter.x, 0}, {.anchor = Anchor::Top, .scale = 1.2f});
    if (question_.state != onlineHelp::NoQuestion) {
        addQuestionRow(*this, question_.firstText + " " + question_.questionTime, question_.question);
        if (question_.state == onlineHelp::Answered) {
            addAnswerRow(*this, "江湖GM " + question_.answerHeader,
                         std::string(engine::cutUtf8(question_.firstText, LongestAnswer)));
        }
    }
    SetTotalHeight(totalHeight() + 50);
}

void OnlineReplySendChatLayer::sendLine(const std::string& text) {
    // The text is dropped if the screen can't be found.
    if (auto* screen = screens().find<OnlineReplyLayer>()) screen->sendReplyInfo(text);
}

void OnlineReplyLayer::init() {
    addBackdrop("Common/bg.png");
    LayerManage::backBtn(*this, [] { screens().onlineReplyToScene(); });
    body_ = addGroup({}, 1);
    // Its caption says what it does once the question is known.
    input_ = addButton(Pictures::standard(), {350, 15}, [this] { menuPlayerInput(); },
                       {.caption = " ", .size = 24, .face = "Verdana-Bold", .anchor = Anchor::BottomLeft, .z = 2});
}

void OnlineReplyLayer::onEnter() {
    // Until showReply has the question's state, a tap could not tell asking from withdrawing.
    input_->setEnabled(false);
    input_->setVisible(false);
    scheduleOnce("ask", 0.5f, [this] { updateTime(); });
    screens().stopMainMenuBlinkByTag(GmButtonTag);
}

void OnlineReplyLayer::onExit() {
    // Clears the old question, so that a later entry stays blank until showReply runs again.
    body_->removeAllChildren();
    input_->setVisible(false);
    setCaption(*input_, " ");
}

void OnlineReplyLayer::updateTime() {
    screens().showLoading();
    send(pt_ROLE_GetOnlineHelp_REQ{.roleId = g_Player.roleId});
}

void OnlineReplyLayer::showReply(const onlineHelp& question) {
    question_ = question;
    // The caption reads "ask" without a question and "withdraw" with one. menuPlayerInput tests
    // the same state, so the two conditions must change together.
    setCaption(*input_, question_.state == onlineHelp::NoQuestion ? "提问" : "撤销");
    input_->setEnabled(true);
    input_->setVisible(true);
    showInfolist();
    screens().disMissLoading();
}

void OnlineReplyLayer::showInfolist() {
    // The info layer keeps its own copy of the question and lays it out only in init, so a new
    // record needs a new layer.
    body_->removeAllChildren();
    body_->add<OnlineReplyInfoLayer>(question_);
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
