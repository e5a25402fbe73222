/*
 * Runs the chat screen from the first request to the finished view. Entering asks for the union's
 * detail; the answer is kept by manageNetData() and init2() then builds the body from it, with the
 * chat panel that loads and draws the lines. The notice stands in a group of its own, so a new one
 * can be shown without rebuilding the panel.
 */
#include "union/chat/union_chat_layer.h"

#include "protocol/display/union_data.h"
#include "ui/encode_util.h"
#include "ui/layer_manage.h"
#include "union/chat/union_chat_info_layer.h"
#include "union/chat/union_send_chat_layer.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr int OverBottomBar = 5, InputDepth = 100;

}  // namespace

void UnionChatLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    UnionChatInfoLayer::addChatHandPath(roleId, path);
}

UnionChatLayer::~UnionChatLayer() {
    // The lines are in static storage and would otherwise outlive the screen.
    UnionChatInfoLayer::forgetLines();
}

void UnionChatLayer::init() {
    buildFrame([] { screens().UnionChatToMessage(); });
    addPicture("Union/title2.png", {0, 605}, {.anchor = Anchor::BottomLeft});
    // Both groups must exist before init2() or showGroupBullet() runs, as these fill them without
    // a check.
    banner_ = addGroup();
    body_ = addGroup({}, OverBottomBar);
}

void UnionChatLayer::onEnter() {
    HubPage::onEnter();
    if (g_Player.unionId > 0) return sendForOwnUnion<pt_Group_Get_REQ>();
    // Without a union no request goes out, so the loading overlay is taken down here.
    screens().disMissLoading();
    screens().popupPrompt("没有加入公会");
}

void UnionChatLayer::manageNetData(UnionDetailData detail, UnionMemberData own) {
    detail_ = std::move(detail);
    own_ = std::move(own);
}

void UnionChatLayer::init2() {
    if (!detail_) return;
    const UnionDetailData& detail = *detail_;
    using Kind = UnionSendChatLayer::Kind;
    const auto addInputButton = [this](const char* caption, Point place, Point anchor, Kind kind) {
        // The input box is added to the screen and not to the body, so a rebuild of the body
        // leaves an open box standing.
        body_->addButton(Pictures::standard(), place,
                         [this, kind] { addChild(engine::make<UnionSendChatLayer>(kind), InputDepth); },
                         {.caption = caption, .size = 24, .anchor = anchor});
    };
    // A repeated detail answer replaces the earlier buttons and panel instead of stacking new ones
    // on them.
    body_->removeAllChildren();
    // Only the union's leader gets the button for writing a notice.
    if (detail.leaderId == g_Player.roleId) addInputButton("发公告", {240, 15}, Anchor::Bottom, Kind::Notice);
    addInputButton("发言", {350, 15}, Anchor::BottomLeft, Kind::ChatLine);
    if (!detail.notice.empty()) showGroupBullet(detail);
    body_->addPicture("Union/title3.png", {0, 505}, {.anchor = Anchor::TopLeft});
    panel_ = body_->add<UnionChatInfoLayer>();
}

void UnionChatLayer::showGroupBullet(const UnionDetailData& detail) {
    banner_->removeAllChildren();
    addChatHead(*banner_, {20, 570}, detail.leaderId, detail.leaderHeadPath);
    banner_->addLabel(detail.leaderName + "在" + detail.noticeTime, {110, 590},
                      {.face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::BottomLeft});
    banner_->addLabel(EncodeUtil::UTF_8ToGB2312(detail.notice, ChatTextSize), {110, 570},
                      {.face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::TopLeft, .box = {360, 72}});
}

}  // namespace bxxl
