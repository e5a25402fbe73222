#include "social/chat/whisper_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/social_requests.h"
#include "social/chat/message_layer.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"
#include "ui/widgets/separator.h"

namespace bxxl {
namespace {

constexpr size_t MostLines = 49;
constexpr int LongestLine = 20;  // characters, of up to four bytes

void sendPrivateLine(int32_t partnerId, const std::string& text) {
    send(pt_ROLE_Chat_REQ{.roleId = g_Player.roleId, .targetRoleId = partnerId, .text = text});
}

void reportRead() {
    send(pt_ROLE_UpdateLook_REQ{.roleId = g_Player.roleId, .tab = MessageTab::Private + 1});
}

std::vector<RoleChatData> linesWith(int32_t partnerId) {
    std::vector<RoleChatData> lines;
    const MessageLayer* centre = MessageLayer::getInterface();
    if (!centre) return lines;
    const auto& store = centre->getRoleChatData();
    for (auto line = store.rbegin(); line != store.rend() && lines.size() < MostLines; ++line) {
        if (std::minmax(line->playerId, line->partnerId) == std::minmax(g_Player.roleId, partnerId)) {
            lines.push_back(*line);
        }
    }
    return lines;
}

}  // namespace

WhisperInfoLayer::WhisperInfoLayer(int32_t partnerId) : RectLayer({286, 134, 390, 382}), partnerId_(partnerId) {}

void WhisperInfoLayer::init() {
    const auto lines = linesWith(partnerId_);
    setRows(lines.size(), 80, [this, lines](View& row, size_t index) {
        const RoleChatData& line = lines[index];
        const bool received = line.direction == RoleChatData::FromPartner;
        row.addLabel(
            (line.partnerId == partnerId_ ? line.name + " " : "我") + line.time, {14, 74},
            {.size = 16, .color = received ? Colors::Red : Colors::White, .anchor = Anchor::TopLeft, .maxWidth = 360});
        row.addLabel(
            line.text, {14, 52},
            {.size = 18, .color = received ? Colors::Red : Parchment, .anchor = Anchor::TopLeft, .box = {360, 50}});
        addSeparator(row, {5, 0}, 380);
    });
}

void WhisperLayer::init() {
    addVeil(100);
    addBox("Common/dc_bg.png");
    addPicture("Friend/friend_sl_top.png", ScreenCenter + Point{0, 232});
    addPicture("Friend/friend_sl_bg.png", ScreenCenter + Point{0, 5});
    addPicture("Friend/friend_sl_box.png", {431, 98});
    field_ = addTextField(*this, Rect{291, 75, 280, 46},
                          FieldStyle{.limitBytes = LongestLine * 4, .inputMode = 1, .maxCharacters = LongestLine});
    addButton({"Common/fasong_normal.png", "Common/fasong_highlight.png"}, {634, 98},
              [this] { menuSubmitCallButtom(); }, {.scale = 0.8f});
    conversation_ = add<WhisperInfoLayer>(partnerId_);
}

void WhisperLayer::menuSubmitCallButtom() {
    if (!field_->getString().empty()) sendPrivateLine(partnerId_, field_->getString());
    field_->setString({});
    field_->closeIME();
}

void WhisperLayer::updateMessageInfo(const RoleChatData& line) {
    screens().updateRoleChat(line, ChatTarget::MessageCentre);
    if (!isRunning()) return;
    reportRead();
    conversation_->removeFromParent();
    conversation_ = add<WhisperInfoLayer>(partnerId_);
}

void WhisperLayer::onTouchOutside() {
    reportRead();
    close();
}

void WhisperLayer::menuReturnCallBack() {
    reportRead();
    screens().WhisperToScene();
}

void WhisperSendChatLayer::sendLine(const std::string& text) {
    sendPrivateLine(partnerId_, text);
}

}  // namespace bxxl
