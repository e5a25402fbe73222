/*
 * Keeps a row of buttons in step with one selected index; a tap runs onPress, then select(), which
 * marks the tab and tells the owner.
 */
#include "ui/widgets/tab_bar.h"

namespace bxxl {

TabBar::TabBar(std::function<void(size_t)> onSelect) : onSelect_(std::move(onSelect)) {}

std::shared_ptr<Button> TabBar::addTab(const Pictures& pictures, Point position, const ButtonStyle& style) {
    const auto press = [this, tab = tabs_.size()] {
        if (onPress) onPress(tab);
        select(tab);
    };
    return tabs_.emplace_back(addButton(pictures, position, press, style));
}

void TabBar::select(size_t tab) {
    if (tab == selected_ || tab >= tabs_.size()) return;
    // Marked before the callback, so selected() already gives the new tab inside onSelect_.
    mark(tab);
    onSelect_(tab);
}

// There is no range check: with None no index matches and every button is released.
void TabBar::mark(size_t tab) {
    selected_ = tab;
    for (size_t index = 0; index < tabs_.size(); ++index) tabs_[index]->setSelected(index == tab);
}

}  // namespace bxxl
