/*
 * Shows fight results as a scrolling list inside a clipped window. A new entry first pushes the
 * older ones down, then those that have sunk too far are removed from the front of the child list,
 * where the oldest stands, and the new entry goes in at the top. A given first line point selects
 * the caller's spacing instead of the constants here.
 */
#include "world/fight/fight_log_layer.h"

namespace bxxl {
namespace {

constexpr float EntryHeight = 50;
constexpr float LineHeight = 24;

}  // namespace

FightLogLayer::FightLogLayer(Rect window, float textSize, Color color, Lines lines)
    : textSize_(textSize), textColor_(color), lines_(lines) {
    setPosition(window.origin());
    setSize(window.size());
    setClip(Rect{{0, 0}, window.size()});
}

void FightLogLayer::AddDataResult(const std::string& line1, const std::string& line2) {
    if (lines_.first) {
        for (const auto& older : children()) older->setPosition(older->position() - Point{0, lines_.entryHeight});
        // An entry may hang below the window by up to one entry height, where the clip hides it.
        while (!children().empty() && children().front()->position().y < -lines_.entryHeight)
            children().front()->removeFromParent();
        const TextStyle style{.size = textSize_, .color = textColor_, .anchor = lines_.anchor, .box = lines_.box};
        const auto entry = addGroup(*lines_.first);
        entry->addLabel(line1, {0, 0}, style);
        entry->addLabel(line2, {0, -lines_.secondBelow}, style);
        return;
    }
    for (const auto& older : children()) older->setPosition(older->position() - Point{0, EntryHeight});
    // In a window 200 high entries stand at 200, 150, 100 and 50; a fifth pushes the oldest to 0,
    // and it goes.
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
