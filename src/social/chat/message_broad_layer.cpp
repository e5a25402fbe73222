/*
 * Two timers take turns, switched by openUpdateTime: "scroll" moves the lines, and "notices"
 * starts a notice every 300 seconds while scrolling is paused. New lines queue behind the last
 * one. Once the last has left the screen, the GM's plain broadcasts are removed and the rest line
 * up again at the right edge, which is how chat and standing lines repeat. When no line is left,
 * the next tick hands over to the notices.
 */
#include "social/chat/message_broad_layer.h"

#include <array>

#include "engine/utf8.h"
#include "platform/channels.h"
#include "platform/settings.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using Kind = BroadData::Kind;

constexpr float Tick = 0.1f;
// At one step each tick, lines move 100 units a second and notices 50.
constexpr float LineStep = 10, NoticeStep = 5;
constexpr float NoticeInterval = 300;
constexpr float TickerY = 627;
constexpr float FontSize = 20;
constexpr float WidestLine = 2000;
constexpr size_t LongestBroadcast = 120;  // bytes
constexpr std::array Notices{
    "有困难,请点击游戏内左下角聊天,随时向GM提问!帮助您解决江湖中所遇到的问题!",
    "武林大会 每天12:00,每晚20:00,准时启动,请各位大虾踊跃参加哇",
    "每周一、四的20:30,帮战准时启动,请诸位公会成员提前做好准备哦",
};
// Players of every platform but one are also asked into the official group, when the deployment names one.
constexpr const char* GroupInvitation = "加入官方玩家群:";

std::string noticeText(size_t index) {
    std::string text = Notices.at(index);
    if (index == 0 && getPlatId() != PlatformId::ReportsServer && !settings().playerGroup.empty()) {
        text += GroupInvitation + settings().playerGroup;
    }
    return text;
}

std::shared_ptr<Label> makeLine(const std::string& text, Color color, bool wrapped) {
    TextStyle style{.size = FontSize, .color = color, .anchor = Anchor::TopLeft};
    if (wrapped) style.box = {WidestLine, 0};
    return makeLabel(text, {}, style);
}

// A line's holder sets where the next line starts; the text is centred on the ticker's height.
std::shared_ptr<View> addHolder(View& ticker, const std::shared_ptr<Label>& label, float left, float width) {
    auto holder = ticker.addGroup({left, TickerY});
    holder->setSize({width, FontSize});
    label->setPosition({0, label->size().height / 2});
    holder->addChild(label);
    return holder;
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
    // Returns when the wanted state already holds, so a running timer is not started anew. paused_
    // begins as false, which lets the first call from init, with run false, get through and start
    // the notices.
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

float MessageBroadLayer::nextLeft() const {
    return lines_.empty() ? ScreenSize.width : rightEnd(*lines_.back().layer);
}

void MessageBroadLayer::addWorldBroad(const GlobalChatData& line) {
    addShowLayer({Kind::World, line.name, line.text, line.time});
}

void MessageBroadLayer::addMessageBroad(const RoleMessageData& message) {
    addShowLayer({Kind::RoleMessage, message.text1, message.text3, message.text5});
}

// A chat line is spaced by its length in bytes, whatever its characters' widths.
void MessageBroadLayer::addShowLayer(const BroadData& chat) {
    // Each byte takes 10 units of width: names and text of 36 bytes make 40 with the 4 added, and
    // 20 * (40 / 2) = 400.
    const size_t bytes = chat.first.size() + chat.third.size() + chat.second.size() + 4;
    std::string text = chat.first + " " + chat.third + " " + chat.second;
    const bool wrapped = FontSize * static_cast<float>(bytes) >= WidestLine;
    // Wrapping begins at 100 bytes, as 20 * 100 reaches WidestLine; the text is then cut to 100 -
    // 2 = 98 bytes.
    if (wrapped) text = engine::cutUtf8(text, static_cast<size_t>(WidestLine / FontSize) - 2);
    const float width = FontSize * static_cast<float>(bytes / 2);
    lines_.push_back({chat.kind, addHolder(*this, makeLine(text, Colors::White, wrapped), nextLeft(), width)});
    // Only the first line has to start the scrolling, as later ones join it. On the message screen
    // the ticker stays still, and closing that screen starts it.
    if (lines_.size() == 1 && screens().currentScreen() != ScreenId::Message) openUpdateTime(true);
}

// Takes the label's measured width, unlike addShowLayer, and leaves starting the scroll to its
// caller.
void MessageBroadLayer::addShowLayer2(const std::string& text, Kind kind) {
    const bool wrapped = FontSize * static_cast<float>(text.size()) >= WidestLine;
    const auto label = makeLine(text, kind == Kind::Standing ? Colors::Red : Colors::White, wrapped);
    lines_.push_back({kind, addHolder(*this, label, nextLeft(), label->size().width)});
}

void MessageBroadLayer::addShowMessageBroad(BroadData broadcast) {
    if (broadcast.kind == Kind::SignedByGm) broadcast.first = "江湖GM";
    std::string text = broadcast.first + broadcast.third + broadcast.second;
    // A space is a single byte that never occurs inside a longer UTF-8 character, so no character
    // is damaged; the same holds for the semicolon below.
    std::erase(text, ' ');
    if (text.size() <= LongestBroadcast) {
        addShowLayer2(text, broadcast.kind);
    } else {
        // Each piece becomes a line of its own, without its semicolon. For the last piece find
        // returns npos, min turns that into the text's end, and start then lies past it, which
        // ends the loop.
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find(';', start), text.size());
            addShowLayer2(text.substr(start, end - start), broadcast.kind);
            start = end + 1;
        }
    }
    openUpdateTime(true);
}

void MessageBroadLayer::removeLines(Kind kind) {
    // The view must leave the ticker before its entry is erased, or it would stay on screen with
    // nothing left to move it.
    std::erase_if(lines_, [kind](const Line& line) {
        if (line.kind == kind) line.layer->removeFromParent();
        return line.kind == kind;
    });
    // Runs even when nothing was removed, and this sends the remaining lines round again.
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
        line.layer->setPosition({left, TickerY});
        left = rightEnd(*line.layer);
    }
}

void MessageBroadLayer::updateTime() {
    if (lines_.empty()) return openUpdateTime(false);
    for (const Line& line : lines_) moveLeft(*line.layer, LineStep);
    // The lines stand in order, so when the last one's right end is past the left edge, all the
    // others are gone too.
    if (rightEnd(*lines_.back().layer) < 0) delShowMessageBroad();
}

// The notice starts its own width beyond the right edge, and runs until its middle is that far past the left one.
void MessageBroadLayer::updateCountGMTime() {
    // While a notice is still on its way this turn is skipped, and nextNotice_ does not advance.
    if (notice_) return;
    notice_ = addLabel(noticeText(nextNotice_), {}, {.size = FontSize, .box = {50 * FontSize, 0}});
    // The position depends on the label's own width, so it can be set only once the label exists.
    notice_->setPosition({ScreenSize.width + notice_->size().width, TickerY});
    nextNotice_ = (nextNotice_ + 1) % Notices.size();
    schedule("notice", Tick, [this] { updateGMTime(); });
}

void MessageBroadLayer::updateGMTime() {
    // A line that comes in ends the notice at the next tick, wherever it is.
    if (lines_.empty() && notice_->position().x + notice_->size().width > 0) {
        notice_->setPosition(notice_->position() - Point{NoticeStep, 0});
        return;
    }
    // Emptying notice_ lets updateCountGMTime start the next one.
    std::exchange(notice_, nullptr)->removeFromParent();
    unschedule("notice");
}

}  // namespace bxxl
