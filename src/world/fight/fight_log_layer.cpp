#include "world/fight/fight_log_layer.h"

namespace bxxl {
namespace {

constexpr float EntryHeight = 50;
constexpr float LineHeight = 24;

}  // namespace

FightLogLayer::FightLogLayer(Rect window, float textSize, Color color) : textSize_(textSize), textColor_(color) {
    setPosition(window.origin());
    setSize(window.size());
    setClip(Rect{{0, 0}, window.size()});
}

void FightLogLayer::AddDataResult(const std::string& line1, const std::string& line2) {
    for (const auto& older : children()) older->setPosition(older->position() - Point{0, EntryHeight});
    while (!children().empty() && children().front()->position().y < EntryHeight)
        children().front()->removeFromParent();

    const auto entry = addGroup({0, size().height});
    TextStyle style{.size = textSize_, .color = textColor_, .anchor = Anchor::TopLeft};
    if (line2.empty()) {
        style.box = {size().width, EntryHeight};
    } else {
        style.maxWidth = size().width;
        entry->addLabel(line2, {0, -LineHeight}, style);
    }
    entry->addLabel(line1, {0, 0}, style);
}

void FightLogLayer::onExit() {
    removeAllChildren();
}

}  // namespace bxxl
