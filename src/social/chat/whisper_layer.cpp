/*
 * Shows the stored private lines between the player and one partner and sends new ones.
 * WhisperLayer builds the frame, the input field and the button, and keeps a conversation layer
 * whose rows are built once from the message centre's store. A new line therefore goes to the
 * message centre first and then replaces the whole conversation layer. Sending draws nothing by
 * itself. Both ways out of the window report the lines as read before they leave.
 */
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
constexpr float RowHeight = 80;
constexpr Color HeaderWhite{254, 255, 255};
constexpr Rect Window{260, 40, 440, 550};  // a touch that ends outside it closes the window
// In the window's coordinates, x 272 to 683, against the rows' 286 to 676: 14 units more on the
// left and 7 on the right.
constexpr Rect ConversationTouches{272, 126, 411, 390};
constexpr int LongestLine = 20;  // characters, of up to four bytes

void sendPrivateLine(int32_t partnerId, const std::string& text) {
    send(pt_ROLE_Chat_REQ{.roleId = g_Player.roleId, .targetRoleId = partnerId, .text = text});
}

void reportRead() {
    send(pt_ROLE_UpdateLook_REQ{.roleId = g_Player.roleId, .tab = MessageTab::Private + 1});
}

// Newest first, all of them.
std::vector<RoleChatData> linesWith(int32_t partnerId) {
    std::vector<RoleChatData> lines;
    const MessageLayer* centre = MessageLayer::getInterface();
    // Without a message centre there is no history, and the conversation comes up empty.
    if (!centre) return lines;
    const auto& store = centre->getRoleChatData();
    for (auto line = store.rbegin(); line != store.rend(); ++line) {
        // Ordering both pairs makes the direction irrelevant: for player 5 and partner 9, a line
        // stored as (5, 9) and one stored as (9, 5) both compare as (5, 9).
        if (std::minmax(line->playerId, line->partnerId) == std::minmax(g_Player.roleId, partnerId)) {
            lines.push_back(*line);
        }
    }
    return lines;
}

}  // namespace

WhisperInfoLayer::WhisperInfoLayer(int32_t partnerId) : RectLayer({286, 126, 390, 390}), partnerId_(partnerId) {}

void WhisperInfoLayer::init() {
    const auto lines = linesWith(partnerId_);
    // The cap bounds the rows built. With 60 lines the 49 newest are drawn, while the height below
    // is 80 * 60 + 50 = 4850.
    const size_t shown = std::min(lines.size(), MostLines);
    addRow(6);  // between the clip's top and the newest row
    for (size_t index = 0; index < shown; ++index) {
        const RoleChatData& line = lines[index];
        const bool received = line.direction == RoleChatData::FromPartner;
        auto& rowBody = *addRow(RowHeight).addGroup({4, 0}, 2);
        // Two fields decide here: partnerId chooses between the partner's name and 我, direction
        // chooses the colour.
        rowBody.addLabel((line.partnerId == partnerId_ ? line.name + " " : "我") + line.time, {10, 72},
                         {.size = 16,
                          .face = "Verdana-Bold",
                          .color = received ? Colors::Red : HeaderWhite,
                          .anchor = Anchor::TopLeft,
                          .z = 1});
        rowBody.addLabel(line.text, {10, 50},
                         {.size = 18,
                          .face = "Verdana-Bold",
                          .color = received ? Colors::Red : Parchment,
                          .anchor = Anchor::TopLeft,
                          .box = {360, 54},
                          .z = 7});
        addSeparator(*rowBody.addGroup({}, 8), {0, 0}, 380);  // over the text
    }
    // Every stored line counts, also those beyond the rows drawn.
    SetTotalHeight(RowHeight * static_cast<float>(lines.size()) + 50);
}

bool WhisperInfoLayer::onTouchBegan(const Touch& touch) {
    // The rectangle is in the parent's space, so the touch is converted to it; without a parent
    // the raw location is tested.
    const Node* window = parent();
    return isShown() && ConversationTouches.contains(window ? window->toLocal(touch.location) : touch.location);
}

void WhisperInfoLayer::onDrag(const Touch& touch) {
    if (hit(touch.location)) RectLayer::onDrag(touch);
}

void WhisperLayer::init() {
    addPicture("Common/dc_bg.png", ScreenCenter);
    addPicture("Friend/friend_sl_top.png", ScreenCenter + Point{0, 232}, {.z = 1});
    addPicture("Friend/friend_sl_bg.png", ScreenCenter, {.z = 2});
    constexpr Size Box{300, 46};
    const Point boxAt = ScreenCenter + Point{-44, -220};
    addPicture("Friend/friend_sl_box.png", boxAt, {.z = 3});
    const Point fieldCorner{boxAt.x - Box.width / 2 + 10, boxAt.y - Box.height / 2 + 6};
    // The byte limit is 20 * 4 = 80, so twenty characters fit even at four bytes apiece.
    field_ = addTextField(
        *this, Rect{fieldCorner.x, fieldCorner.y, Box.width, Box.height * 1.2f},
        FieldStyle{.face = "Arial", .limitBytes = LongestLine * 4, .inputMode = 1, .maxCharacters = LongestLine});
    field_->setZOrder(4);  // over the box
    addButton({"Common/fasong_normal.png", "Common/fasong_highlight.png"}, fieldCorner + Point{346, 12},
              [this] { menuSubmitCallButtom(); }, {.scale = 0.8f});
    conversation_ = addConversation();
}

void WhisperLayer::startWith(int32_t partnerId) {
    // Set before init(), which builds the conversation from it. init() also assigns field_ and
    // conversation_ anew, so neither keeps a removed child.
    partnerId_ = partnerId;
    removeAllChildren();
    init();
}

std::shared_ptr<WhisperInfoLayer> WhisperLayer::addConversation() {
    constexpr int OverThePanel = 5;
    auto conversation = engine::make<WhisperInfoLayer>(partnerId_);
    addChild(conversation, OverThePanel);
    return conversation;
}

void WhisperLayer::menuSubmitCallButtom() {
    if (!field_->getString().empty()) sendPrivateLine(partnerId_, field_->getString());
    field_->setString({});
    field_->closeIME();
}

void WhisperLayer::updateMessageInfo(const RoleChatData& line) {
    screens().updateRoleChat(line, ChatTarget::MessageCentre);
    // Off the scene the line has been passed on, but the player has not seen it, so it is not
    // reported as read.
    if (!isRunning()) return;
    reportRead();
    conversation_->removeFromParent();
    conversation_ = addConversation();
}

bool WhisperLayer::onTouchBegan(const Touch&) {
    return true;
}

void WhisperLayer::onTouchEnded(const Touch& touch) {
    if (Window.contains(toLocal(touch.location))) return;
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
