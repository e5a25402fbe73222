#include "social/chat/message_broad_layer.h"

#include <array>

#include "engine/utf8.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using Kind = BroadData::Kind;

constexpr float Tick = 0.1f;
constexpr float LineStep = 10, NoticeStep = 5;
constexpr float NoticeInterval = 300;
constexpr float WidestLine = 2000, Margin = 30;
constexpr size_t LongestChat = 98, LongestBroadcast = 120;  // bytes
constexpr std::array Notices{
    "有困难,请点击游戏内左下角聊天,随时向GM提问!帮助您解决江湖中所遇到的问题!",
    "武林大会 每天12:00,每晚20:00,准时启动,请各位大虾踊跃参加哇",
    "每周一、四的20:30,帮战准时启动,请诸位公会成员提前做好准备哦",
};

// A text on a dark band, which keeps it readable over a status bar.
std::shared_ptr<View> addStrip(View& ticker, const std::string& text, Color color, float left) {
    TextStyle style{.color = color, .anchor = Anchor::TopLeft, .z = 1};
    auto label = makeLabel(text, {Margin, -1}, style);
    if (label->size().width > WidestLine) {
        style.box = {WidestLine, 0};
        label = makeLabel(text, {Margin, -1}, style);
    }
    const Size size{label->size().width + 2 * Margin, label->size().height + 2};
    auto strip = ticker.addGroup({left, ScreenSize.height});
    strip->setSize(size);
    strip->addAt<engine::ColorLayer>({0, -size.height}, Colors::Black, uint8_t{200}, size);
    strip->addChild(label);
    return strip;
}

float rightEnd(const View& strip) {
    return strip.position().x + strip.size().width;
}

void moveLeft(View& strip, float step) {
    strip.setPosition(strip.position() - Point{step, 0});
}

}  // namespace

void MessageBroadLayer::init() {
    openUpdateTime(false);
}

void MessageBroadLayer::openUpdateTime(bool run) {
    if (run != paused_) return;
    paused_ = !run;
    if (run) {
        unschedule("notices");
        schedule("scroll", Tick, [this] { updateTime(); });
    } else {
        unschedule("scroll");
        schedule("notices", NoticeInterval, [this] { updateCountGMTime(); });
    }
}

void MessageBroadLayer::addWorldBroad(const GlobalChatData& line) {
    addShowLayer({Kind::World, line.name, line.text, line.time});
}

void MessageBroadLayer::addMessageBroad(const RoleMessageData& message) {
    addShowLayer({Kind::RoleMessage, message.text1, message.text3, message.text5});
}

void MessageBroadLayer::addShowLayer(const BroadData& chat) {
    addShowLayer2(std::string(engine::cutUtf8(chat.first + " " + chat.third + " " + chat.second, LongestChat)),
                  chat.kind);
    if (lines_.size() == 1 && screens().currentScreen() != ScreenId::Message) openUpdateTime(true);
}

void MessageBroadLayer::addShowLayer2(const std::string& text, Kind kind) {
    const float left = lines_.empty() ? ScreenSize.width : rightEnd(*lines_.back().layer);
    lines_.push_back({kind, addStrip(*this, text, kind == Kind::Standing ? Colors::Red : Colors::White, left)});
}

void MessageBroadLayer::addShowMessageBroad(BroadData broadcast) {
    if (broadcast.kind == Kind::SignedByGm) broadcast.first = "江湖GM";
    std::string text = broadcast.first + broadcast.third + broadcast.second;
    std::erase(text, ' ');
    if (text.size() <= LongestBroadcast) {
        addShowLayer2(text, broadcast.kind);
    } else {
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find(';', start), text.size());
            addShowLayer2(text.substr(start, end - start), broadcast.kind);
            start = end + 1;
        }
    }
    openUpdateTime(true);
}

void MessageBroadLayer::removeLines(Kind kind) {
    std::erase_if(lines_, [kind](const Line& line) {
        if (line.kind == kind) line.layer->removeFromParent();
        return line.kind == kind;
    });
    updateLayerPos();
}

void MessageBroadLayer::delWorldBroad() {
    removeLines(Kind::World);
}

void MessageBroadLayer::delMessageBroad() {
    removeLines(Kind::RoleMessage);
}

void MessageBroadLayer::delShowMessageBroad() {
    removeLines(Kind::SignedByGm);
    removeLines(Kind::Gm);
}

void MessageBroadLayer::updateLayerPos() {
    float left = ScreenSize.width;
    for (const Line& line : lines_) {
        line.layer->setPosition({left, ScreenSize.height});
        left = rightEnd(*line.layer);
    }
}

void MessageBroadLayer::updateTime() {
    if (lines_.empty()) return openUpdateTime(false);
    for (const Line& line : lines_) moveLeft(*line.layer, LineStep);
    if (rightEnd(*lines_.back().layer) < 0) delShowMessageBroad();
}

void MessageBroadLayer::updateCountGMTime() {
    if (notice_) return;
    notice_ = addStrip(*this, Notices[nextNotice_], Colors::White, ScreenSize.width);
    nextNotice_ = (nextNotice_ + 1) % Notices.size();
    schedule("notice", Tick, [this] { updateGMTime(); });
}

void MessageBroadLayer::updateGMTime() {
    if (lines_.empty() && rightEnd(*notice_) > 0) return moveLeft(*notice_, NoticeStep);
    std::exchange(notice_, nullptr)->removeFromParent();
    unschedule("notice");
}

}  // namespace bxxl
