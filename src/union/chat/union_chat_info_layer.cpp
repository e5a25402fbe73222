#include "union/chat/union_chat_info_layer.h"

#include "character/member_head.h"
#include "ui/layer_manage.h"
#include "union/chat/union_chat_layer.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr size_t MostLines = 50;  // drawn; the store keeps them all
constexpr float LineHeight = 90;
constexpr float RedrawDelay = 0.5f;  // a burst of lines is drawn once
constexpr float HeadSide = 77;       // "PlayerState/default_logo.png" at 0.7
// Clear of the head, which stands from x 30.
constexpr float TextX = 30 + HeadSide + 20;

std::vector<UnionChatData>& storedLines() {
    static std::vector<UnionChatData> lines;
    return lines;
}

void drawLine(View& row, const UnionChatData& line) {
    addMemberHead(row, {30, 45 - HeadSide / 2, HeadSide, HeadSide}, line.senderId, line.headKey,
                  [] { screens().groupChatToDetail(); });
    row.addLabel(line.senderName + " " + line.time, {TextX, 85},
                 {.size = 16, .color = Parchment, .anchor = Anchor::TopLeft});
    row.addLabel(line.text, {TextX, 65}, {.size = 18, .color = Parchment, .anchor = Anchor::TopLeft, .box = {340, 72}});
    addRule(row);
}

}  // namespace

UnionChatInfoLayer* UnionChatInfoLayer::getInterface() {
    const auto* screen = screens().find<UnionChatLayer>();
    return screen ? screen->panel() : nullptr;
}

// The newest line's top is at 460, under the chat's title; the foot stays clear of the return bar.
UnionChatInfoLayer::UnionChatInfoLayer() : RectLayer({0, 76, 640, 384}) {}

void UnionChatInfoLayer::init() {
    sendForOwnUnion<pt_Group_GroupGetChat_REQ>();
    if (!storedLines().empty()) redrawSoon();
}

void UnionChatInfoLayer::createGroupChatList(std::vector<UnionChatData> lines) {
    storedLines() = std::move(lines);
    if (auto* panel = getInterface()) panel->redrawSoon();
}

void UnionChatInfoLayer::updateChatInfoLayer2(const UnionChatData& line) {
    storedLines().push_back(line);
    if (auto* panel = getInterface()) panel->redrawSoon();
}

void UnionChatInfoLayer::forgetLines() {
    storedLines().clear();
}

void UnionChatInfoLayer::redrawSoon() {
    scheduleOnce("redraw", RedrawDelay, [this] { updateChatInfoLayer(); });
}

void UnionChatInfoLayer::updateChatInfoLayer() {
    const auto& all = storedLines();
    std::vector<UnionChatData> newest(all.end() - static_cast<ptrdiff_t>(std::min(all.size(), MostLines)), all.end());
    setRows(newest.size(), LineHeight,
            [newest](View& row, size_t index) { drawLine(row, newest[newest.size() - 1 - index]); });
}

}  // namespace bxxl
