/*
 * Slides and fades the folding buttons of the bar between their homes and a corner. DisableMenu
 * and EnabledMenu set unfolded_ at once and start the tween; finish, run at its end or on leaving,
 * puts the buttons exactly in their end state.
 */
#include "world/menu/main_menu.h"

namespace bxxl {
namespace {

constexpr float FoldSeconds = 0.2f;
constexpr Point BottomFold{100, 0};
constexpr Point RightFold{0, -100};

}  // namespace

void MainMenu::addItem(std::shared_ptr<Button> button, Group group) {
    addChild(button);
    // The position of this moment becomes home, so a button must be placed before it is added.
    items_.push_back({button, group, button->position()});
}

void MainMenu::offer(const Button& button, bool offered) {
    for (Item& item : items_) {
        if (item.button.get() != &button) continue;
        item.offered = offered;
        item.button->setVisible(offered && (unfolded_ || item.group == Group::Fixed));
    }
}

void MainMenu::DisableMenu() {
    unfolded_ = false;
    animate();
}

void MainMenu::EnabledMenu() {
    unfolded_ = true;
    // Comes before animate, since showFolded shows only what is on offer.
    for (Item& item : items_) item.offered |= item.group != Group::Fixed;
    animate();
}

void MainMenu::animate() {
    animating_ = true;
    const auto step = [this](float progress) { showFolded(unfolded_ ? 1 - progress : progress); };
    runAction(act::sequence({act::tween(FoldSeconds, step), act::call([this] { finish(); })}));
}

// Some buttons leave the scene in mid-fold, which stops the animation.
void MainMenu::onExit() {
    finish();
}

void MainMenu::finish() {
    animating_ = false;
    showFolded(unfolded_ ? 0 : 1);
}

void MainMenu::showFolded(float amount) {
    for (const Item& item : items_) {
        if (item.group == Group::Fixed) continue;
        // At amount 0.25 a Bottom button stands 25 to the right of its home and a Right one 25
        // below, both at opacity 191.
        item.button->setPosition(item.home + (item.group == Group::Bottom ? BottomFold : RightFold) * amount);
        item.button->setOpacity(static_cast<uint8_t>(255 * (1 - amount)));
        item.button->setVisible(item.offered && amount < 1);
    }
}

}  // namespace bxxl
