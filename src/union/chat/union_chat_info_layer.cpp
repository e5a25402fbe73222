#include "union/chat/union_chat_info_layer.h"

#include "character/member_head.h"
#include "ui/layer_manage.h"
#include "union/chat/union_chat_layer.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr size_t MostLines = 50;
constexpr float LineHeight = 90;
constexpr float RedrawDelay = 0.5f;  // a burst of lines is drawn once

void drawLine(View& row, const UnionChatData& line) {
    addMemberHead(row, {30, 7, 77, 77}, line.senderId, line.headKey, [] { screens().groupChatToDetail(); });
    row.addLabel(line.senderName + " " + line.time, {126, 84},
                 {.size = 16, .color = Parchment, .anchor = Anchor::TopLeft, .maxWidth = 800});
    row.addLabel(line.text, {126, 60}, {.size = 18, .color = Parchment, .anchor = Anchor::TopLeft, .box = {800, 56}});
    addRule(row);
}

}  // namespace

UnionChatInfoLayer* UnionChatInfoLayer::getInterface() {
    const auto* screen = screens().find<UnionChatLayer>();
    return screen ? screen->panel() : nullptr;
}

UnionChatInfoLayer::UnionChatInfoLayer() : RectLayer({0, 76, 960, 394}) {}

void UnionChatInfoLayer::init() {
    sendForOwnUnion<pt_Group_GroupGetChat_REQ>();
}

void UnionChatInfoLayer::createGroupChatList(std::vector<UnionChatData> lines) {
    lines_ = std::move(lines);
    redrawSoon();
}

void UnionChatInfoLayer::updateChatInfoLayer2(const UnionChatData& line) {
    lines_.push_back(line);
    redrawSoon();
}

void UnionChatInfoLayer::redrawSoon() {
    if (lines_.size() > MostLines) lines_.erase(lines_.begin(), lines_.end() - MostLines);
    scheduleOnce("redraw", RedrawDelay, [this] { updateChatInfoLayer(); });
}

void UnionChatInfoLayer::updateChatInfoLayer() {
    setRows(lines_.size(), LineHeight,
            [lines = lines_](View& row, size_t index) { drawLine(row, lines[lines.size() - 1 - index]); });
}

}  // namespace bxxl
