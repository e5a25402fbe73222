/*
 * Keeps the chat's lines and its senders' picture paths in static stores, and draws the newest
 * lines as rows of a scrolling panel. History replaces the stored lines and a pushed line is added
 * at the end; both look up the sender's picture and then ask an existing panel for a delayed
 * redraw. The stores do not depend on the panel, so lines may arrive before it is built. They last
 * until forgetLines() empties them.
 */
#include "union/chat/union_chat_info_layer.h"

#include <map>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/default_head.h"
#include "ui/encode_util.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "union/chat/union_chat_layer.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr size_t MostLines = 50;  // drawn; the store keeps them all
constexpr float LineHeight = 90;
constexpr float RedrawDelay = 0.5f;  // a burst of lines is drawn once
constexpr float HeadScale = 0.7f;
// From the return bar, 74 high, to the newest line's top at 460, just under the chat's title band: no line scrolls
// under the bar, the band or the notice.
constexpr Rect Clip{0, 74, 640, 386};
constexpr float HeadLeft = 30;

// The texts start half the head picture's width and 20 more right of the head's left edge.
float textColumn() {
    // A picture 80 wide puts the texts at 30 + 40 + 20 = 90, clear of the scaled head, which ends
    // at 30 + 56 = 86. From a width of 100 on, the two would meet.
    return HeadLeft + headPictureSize().width / 2 + 20;
}

std::vector<UnionChatData>& storedLines() {
    static std::vector<UnionChatData> lines;
    return lines;
}

// One entry a sender met, with the picture's path once it is known.
std::map<int32_t, std::string>& handPaths() {
    static std::map<int32_t, std::string> paths;
    return paths;
}

// The entry is made empty at once, so a sender with many lines is looked up a single time until
// forgetLines(). A path the session already knows is taken over; otherwise the picture is asked
// for, unless the head key is "0".
void sendHandPath(int32_t roleId, const std::string& headKey) {
    if (!handPaths().try_emplace(roleId).second) return;
    if (const std::string known = session().get_head_Path_By_id(roleId); !known.empty()) {
        return UnionChatInfoLayer::addChatHandPath(roleId, known);
    }
    if (headKey != "0") getUseHead(roleId, HeadTarget::PlayerRow);
}

void drawLine(View& row, const UnionChatData& line) {
    addChatHead(row, {HeadLeft, 45}, line.senderId, UnionChatInfoLayer::getChatHandPath(line.senderId));
    const float textX = textColumn();
    row.addLabel(line.senderName + " " + line.time, {textX, 85},
                 {.size = 16, .face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::TopLeft});
    row.addLabel(EncodeUtil::UTF_8ToGB2312(line.text, ChatTextSize), {textX, 65},
                 {.size = 18, .face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::TopLeft, .box = {340, 72}});
    addRule(row);
}

}  // namespace

// Null without a chat screen, and also while that screen still waits for the union's detail, as
// its panel is built only then.
UnionChatInfoLayer* UnionChatInfoLayer::getInterface() {
    const auto* screen = screens().find<UnionChatLayer>();
    return screen ? screen->panel() : nullptr;
}

UnionChatInfoLayer::UnionChatInfoLayer() : RectLayer(Clip) {}

void UnionChatInfoLayer::onDrag(const Touch& touch) {
    if (Clip.contains(touch.previous) && Clip.contains(touch.location)) RectLayer::onDrag(touch);
}

void UnionChatInfoLayer::init() {
    sendForOwnUnion<pt_Group_GroupGetChat_REQ>();
    // Lines already stored are drawn without waiting for the history, which replaces them when it
    // comes.
    if (!storedLines().empty()) redrawSoon();
}

// The path itself comes from the session; the chat's own map only tells whether the sender has
// been met.
std::string UnionChatInfoLayer::getChatHandPath(int32_t roleId) {
    const std::string known = session().get_head_Path_By_id(roleId);
    return handPaths().contains(roleId) && !known.empty() ? known : DefaultHead;
}

// The chat's map takes the new path, but a path the session already holds for this role stays.
void UnionChatInfoLayer::addChatHandPath(int32_t roleId, const std::string& path) {
    handPaths()[roleId] = path;
    session().headPaths.try_emplace(roleId, path);
}

void UnionChatInfoLayer::createGroupChatList(std::vector<UnionChatData> lines) {
    storedLines() = std::move(lines);
    for (const UnionChatData& line : storedLines()) sendHandPath(line.senderId, line.headKey);
    if (auto* panel = getInterface()) panel->redrawSoon();
}

void UnionChatInfoLayer::updateChatInfoLayer2(const UnionChatData& line) {
    storedLines().push_back(line);
    sendHandPath(line.senderId, line.headKey);
    // The line is stored in any case; a panel that is not shown is not redrawn for it.
    if (auto* panel = getInterface(); panel && panel->isShown()) panel->redrawSoon();
}

void UnionChatInfoLayer::forgetLines() {
    storedLines().clear();
    handPaths().clear();
}

void addChatHead(View& view, Point leftMiddle, int32_t roleId, const std::string& path) {
    // The point given is the head's left edge, so the centre lies half the scaled width further
    // right: 35 for a picture 100 wide.
    const Point center = leftMiddle + Point{headPictureSize().width * HeadScale / 2, 0};
    view.addAt<HeadPicture>(center, HeadScale)->showPath(path);
    view.addTapArea(headArea(center, HeadScale), [roleId] {
        if (roleId == g_Player.roleId) return;
        send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
        // The detail screen is looked up after the switch to it. It is handed a path only if the
        // role has an entry in the chat's map.
        screens().groupChatToDetail();
        const auto path = handPaths().find(roleId);
        Screen* detail = screens().built(ScreenId::FriendInfo);
        if (detail && path != handPaths().end()) detail->setHeadPath(path->second);
    });
}

void UnionChatInfoLayer::redrawSoon() {
    scheduleOnce("redraw", RedrawDelay, [this] { updateChatInfoLayer(); });
}

void UnionChatInfoLayer::updateChatInfoLayer() {
    const auto& all = storedLines();
    // With 120 lines stored this copies those at 70 to 119; with fewer than 50 the minimum keeps
    // the start from falling before the first line.
    std::vector<UnionChatData> newest(all.end() - static_cast<ptrdiff_t>(std::min(all.size(), MostLines)), all.end());
    // Row 0 takes the last line of the copy, which puts the newest on top. The callback holds its
    // own copy, so rows can be drawn after the store has changed or been emptied.
    setRows(newest.size(), LineHeight,
            [newest](View& row, size_t index) { drawLine(row, newest[newest.size() - 1 - index]); });
}

}  // namespace bxxl
