/*
 * Holds the data of the five chat tabs and shows one tab at a time. Each incoming record goes into
 * stores_ and marks its tab stale; while the centre is open, the tab in view is then redrawn, and
 * another tab only gets its badge updated. The unread counts arrive separately through
 * addChatCount and fall to zero when a tab is read. A tab's list is built when it is first drawn
 * and afterwards rebuilt only if stale, so a closed centre can collect data without drawing it.
 */
#include "social/chat/message_layer.h"

#include <algorithm>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "protocol/social_requests.h"
#include "protocol/union_requests.h"
#include "social/chat/message_broad_layer.h"
#include "social/chat/message_send_chat_layer.h"
#include "social/chat/message_world_layer.h"
#include "ui/default_head.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {
namespace {

constexpr int MessageButtonTag = 7;
constexpr float BadgeWidth = 30;  // of "Common/num_bg.png"
constexpr int BadgeDepth = 6;
constexpr const char* NoUnion = "没有加入公会";
constexpr std::array<const char*, MessageTab::Count> Captions{"动态", "私聊", "世界", "公会", "GM"};

constexpr std::array<float, MessageTab::Count> TabLefts{17, 125, 234, 343, 452};
constexpr float TabBottom = 531;
constexpr Size TabSize{109, 42};

Rect tabRect(size_t tab) {
    return {TabLefts.at(tab), TabBottom, TabSize.width, TabSize.height};
}

void reportLook(size_t tab) {
    // The server's tab numbers start at 1, so tab 0 is reported as 1.
    send(pt_ROLE_UpdateLook_REQ{.roleId = g_Player.roleId, .tab = static_cast<int32_t>(tab) + 1});
}

}  // namespace

MessageLayer* MessageLayer::getInterface() {
    return screens().find<MessageLayer>();
}

void MessageLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPicture("Common/shop_bg_1.png", {ScreenCenter.x, ScreenSize.height}, {.anchor = Anchor::Top});
    addLabel("聊天", {ScreenCenter.x, 600}, {.size = 32});
    addButton(Pictures::close(), {927, 607}, [this] { menuReturnCallback(); });
    addPanel("Skill/skill_bg0.png", {14, 65, 932, 470});
    // Holds only the list of the tab in view; drawMessage swaps it.
    page_ = addGroup();
    // Another tab is drawn on the next frame, under the loading overlay.
    tabs_ = add<TabBar>([this](size_t tab) {
        // The tab changes at once and the drawing reads tab_ when it runs, so after two quick
        // presses the later tab is the one drawn.
        tab_ = tab;
        screens().showLoading();
        scheduleOnce("updateTime2", 0, [this] {
            showTab(tab_);
            screens().disMissLoading();
        });
    });
    // Reading is settled with the press and does not wait for the delayed drawing.
    tabs_->onPress = [this](size_t tab) { markRead(tab); };
    for (size_t tab = 0; tab < Captions.size(); ++tab) {
        tabs_->addTab({"Common/toptitle_normal.png", "Common/toptitle_select.png"}, tabRect(tab).center());
        addLabel(Captions[tab], tabRect(tab).center() - Point{5, 0},
                 {.size = 24, .face = "Verdana-Bold", .z = BadgeDepth});
    }
    // Over the captions, where they meet.
    for (auto& badge : badges_) badge = addGroup({}, BadgeDepth);
    buildInputLine();
    // Needs the tabs, the input line, the field and the hint, so it has to come after all of them.
    drawMessageMenu(tab_);

    // The requests go out last, when everything that their answers draw on has been built.
    send(pt_ROLE_GetMessage_REQ{.roleId = g_Player.roleId});
    send(pt_ROLE_GetRoleChat_REQ{.roleId = g_Player.roleId});
    send(pt_ROLE_GetGlobalChat_REQ{.roleId = g_Player.roleId});
    send(pt_ROLE_GetOnlineHelp_REQ{.roleId = g_Player.roleId});
}

void MessageLayer::buildInputLine() {
    constexpr int Longest = 80;  // characters, of up to four bytes
    inputLine_ = addGroup();
    constexpr Size Background{850, 48};
    constexpr float Narrowed = 0.94f;
    inputLine_->addPanel("Common/send_content.png", {4, 13, Background.width * Narrowed, Background.height});
    // The field stays on every tab, but only the tabs that send give it the keyboard.
    field_ = addTextField(*this, Rect{33, 20, Background.width * Narrowed, Background.height * 1.2f},
                          FieldStyle{.size = 24,
                                     .face = "Arial",
                                     .color = Colors::White,
                                     .limitBytes = Longest * 4,
                                     .inputMode = 2,
                                     .maxCharacters = Longest});
    constexpr Size Send{120, 48};
    constexpr float Widened = 1.14f;
    // The centre lies at 810 + 120 * 1.14 / 2 = 878.4, so that the widened button still begins at
    // 810.
    auto send = inputLine_->addButton({"Common/fasong_normal.png", "Common/fasong_highlight.png"},
                                      {810 + Send.width * Widened / 2, 16 + Send.height / 2},
                                      [this] { menuSendChat(); }, {.z = 3});
    send->setScale(Widened, 1);
    hint_ = addLabel("点击你想回复的信息进行私聊。", {30, 35},
                     {.size = 24, .face = "Verdana-Bold", .anchor = Anchor::Left});
}

void MessageLayer::initstatemessage() {
    unread_[MessageTab::RoleMessages] = 0;
    drawNewMessageCount(MessageTab::RoleMessages, 0);
    reportLook(MessageTab::RoleMessages);
    // When the centre is not running only the menu is set; tab_ then names this tab, and onEnter
    // draws its list.
    isRunning() ? showTab(MessageTab::RoleMessages) : drawMessageMenu(MessageTab::RoleMessages);
}

void MessageLayer::onEnter() {
    showTab(tab_);
    // Comes before the badges are drawn, so that the tab in view shows none.
    markRead(tab_);
    // Counts that came in while the screen was away show now; the union's too.
    for (size_t tab = 0; tab <= MessageTab::Union; ++tab) drawNewMessageCount(tab, unread_[tab]);
    if (auto* ticker = screens().find<MessageBroadLayer>()) {
        // Moves the lines beyond the right edge before stopping them, or the text would stand
        // still across the screen.
        ticker->updateLayerPos();
        ticker->openUpdateTime(false);
    }
    // From here on updateInfoshow draws what comes in instead of only marking it stale.
    open_ = true;
}

// Only the close button closes the centre: from another player's detail or a shortage box the player comes back to
// it, and meanwhile its lists keep up with the stores and the ticker stays still.
void MessageLayer::menuReturnCallback() {
    // New records are still stored and marked stale after this, and the next entry draws them.
    open_ = false;
    screens().MessageToScene();
    if (auto* ticker = screens().find<MessageBroadLayer>()) ticker->openUpdateTime(true);
}

void MessageLayer::showTab(size_t tab) {
    drawMessageMenu(tab);
    drawMessage(tab);
}

// Sets everything around the list but not the list itself, and makes the tab the current one,
// which menuSendChat and updateInfoshow go by.
void MessageLayer::drawMessageMenu(size_t tab) {
    tab_ = tab;
    tabs_->mark(tab);
    // World, Union and Gm have an input line; the two tabs before them do not.
    const bool sends = tab >= MessageTab::World;
    inputLine_->setVisible(sends);
    field_->opensOnTouch = sends;
    hint_->setVisible(tab == MessageTab::Private);
    if (tab == MessageTab::Union && g_Player.unionId == 0) screens().popupPrompt(NoUnion);
}

void MessageLayer::drawMessage(size_t tab) {
    auto& list = lists_.at(tab);
    // Reads and clears the mark in one step. A list built for the first time takes the stores as
    // they are now, so it needs no rebuild and its mark goes as well.
    const bool stale = std::exchange(stale_.at(tab), false);
    if (!list) {
        list = engine::make<MessageWorldLayer>(tab, stores_);
    } else if (stale) {
        list->rebuild();
    }
    // lists_ shares ownership, so a list taken off the page lives on and can be put back without
    // being built again.
    page_->removeAllChildren();
    page_->addChild(list);
    if (tab == MessageTab::RoleMessages) list->sendFight();
}

// The ticker repeats chat lines until they are removed, so reading a tab takes its lines out there
// too. The main menu's button stops blinking only when no tab up to the union's has anything
// unread.
void MessageLayer::markRead(size_t tab) {
    reportLook(tab);
    if (auto* ticker = screens().find<MessageBroadLayer>()) {
        if (tab == MessageTab::RoleMessages) ticker->delMessageBroad();
        if (tab == MessageTab::World) ticker->delWorldBroad();
    }
    unread_.at(tab) = 0;
    drawNewMessageCount(tab, 0);
    if (!getIsNewMessage()) screens().stopMainMenuBlinkByTag(MessageButtonTag);
}

// Only counts: the badges show them when the screen is entered, or when a line for another tab comes in while it is
// open.
void MessageLayer::addChatCount(size_t tab, int32_t count) {
    unread_.at(tab) += count;
    if (count > 0) screens().setMainMenuBlinkByTag(MessageButtonTag);
}

bool MessageLayer::getIsNewMessage() const {
    return unreadUpTo(MessageTab::Union) > 0;
}

// The last tab is included: up to World, the counts of Union and Gm are left out.
int64_t MessageLayer::unreadUpTo(size_t last) const {
    int64_t sum = 0;
    for (size_t tab = 0; tab <= last; ++tab) sum += unread_[tab];
    return sum;
}

void MessageLayer::drawNewMessageCount(size_t tab, int64_t count) {
    View& badge = *badges_.at(tab);
    badge.removeAllChildren();
    if (count < 1) return;
    const Rect area = tabRect(tab);
    const Point place{area.right() - 40, area.top() - 20};
    const auto number = badge.addLabel(std::to_string(count), place, {.z = 1});
    // Stretches the background to the number's width plus 20: a number 40 wide gives (40 + 20) /
    // 30 = 2.
    badge.addPicture("Common/num_bg.png", place)->setScale((number->size().width + 20) / BadgeWidth, 1);
}

void MessageLayer::updateRoleMessageInfo(const RoleMessageData& message) {
    // The record must be in the store before updateInfoshow runs, because that may redraw the list
    // from it at once.
    stores_.roleMessages.push_back(message);
    updateInfoshow(MessageTab::RoleMessages);
}

void MessageLayer::updateRoleChatInfo(const RoleChatData& line) {
    stores_.privateLines.push_back(line);
    updateInfoshow(MessageTab::Private);
}

void MessageLayer::updateMessageInfo(const GlobalChatData& line) {
    stores_.worldLines.push_back(line);
    updateInfoshow(MessageTab::World);
}

void MessageLayer::updateGMMessageInfo(const onlineHelp& question) {
    // Only one question is kept; a new one replaces it, where the other stores grow.
    stores_.question = question;
    updateInfoshow(MessageTab::Gm);
}

void MessageLayer::updateInfoshow(size_t tab) {
    // Set even while the centre is closed, so that drawMessage knows later to rebuild the list.
    stale_.at(tab) = true;
    if (!open_) return;
    if (tab != tab_) return drawNewMessageCount(tab, unread_[tab]);
    drawMessage(tab);
    // A line for the tab in view counts as read on arrival, which takes back what addChatCount
    // added for it.
    unread_[tab] = 0;
    drawNewMessageCount(tab, 0);
    // The union's count does not keep the button blinking here.
    if (unreadUpTo(MessageTab::World) == 0) screens().stopMainMenuBlinkByTag(MessageButtonTag);
}

void MessageLayer::menuSendChat() {
    // A copy, so closing the keyboard and emptying the field do not touch the text that is sent.
    const std::string text = field_->getString();
    field_->closeIME();
    if (text.empty() || text == " " || text == "   ") return;
    field_->setString({});
    if (tab_ == MessageTab::World) {
        // The line is not stored here; it reaches the list when the server pushes it back.
        send(pt_ROLE_ChatGlobal_REQ{.roleId = g_Player.roleId, .text = text});
    } else if (tab_ == MessageTab::Gm) {
        screens().showLoading();
        send(pt_ROLE_AddOnlineHelp_REQ{.roleId = g_Player.roleId, .text = text});
    } else if (tab_ != MessageTab::Union) {
        return;  // the first two tabs are only read
    } else if (g_Player.unionId == 0) {
        screens().popupPrompt(NoUnion);
    } else {
        send(pt_Group_GroupChat_REQ{.roleId = g_Player.roleId, .unionId = g_Player.unionId, .text = text});
    }
}

void MessageLayer::menuSubmitCallButtom() {
    addChild(engine::make<MessageSendChatLayer>(), MessageSendChatLayer::Depth);
}

// Fight answers concern the list in view; the checks of a tab left meanwhile stop there.
void MessageLayer::changeFightBtn(int32_t roleId, int32_t state) {
    // The list is null until its tab has been drawn once.
    if (const auto& list = lists_[MessageTab::RoleMessages]; list && tab_ == MessageTab::RoleMessages) {
        list->changeFightBtn(roleId, state);
    }
}

void MessageLayer::messageFightRESP(int code) {
    // An answer that arrives after the centre was closed is dropped.
    if (!open_) return;
    if (const auto& list = lists_[MessageTab::RoleMessages]; list && tab_ == MessageTab::RoleMessages) {
        list->messageFightRESP(code);
    }
}

void MessageLayer::addChatHandPath(int32_t roleId, const std::string& path) {
    // A path that is already known is kept; only a missing one is filled in.
    if (session().get_head_Path_By_id(roleId).empty()) session().headPaths[roleId] = path;
}

void MessageLayer::sendHandPath(int32_t roleId, const std::string& headKey) {
    // The path is copied into chatHeads_, and the reference is to that entry. An empty path is
    // entered too; a picture is then requested unless the key is "0".
    const std::string& path = chatHeads_[roleId] = session().get_head_Path_By_id(roleId);
    if (path.empty() && headKey != "0") getUseHead(roleId, HeadTarget::ChatLine);
}

// Looks up with find, so asking adds no entry. An unknown player and one whose path is still empty
// both get the default head.
std::string MessageLayer::getChatHandPath(int32_t roleId) const {
    const auto known = chatHeads_.find(roleId);
    return known == chatHeads_.end() || known->second.empty() ? DefaultHead : known->second;
}

}  // namespace bxxl
