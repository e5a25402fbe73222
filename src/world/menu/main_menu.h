#pragma once

#include <vector>

#include "ui/view.h"

namespace bxxl {

// The buttons of the main menu bar. Those along the bottom and up the right edge fold away towards their corner.
class MainMenu : public engine::Menu {
public:
    enum class Group { Fixed, Bottom, Right };

    MainMenu() : Menu(TouchPriority::MainMenu) {}

    void addItem(std::shared_ptr<Button> button, Group group);
    // A button that is on offer is shown, unless it is folded away.
    void offer(const Button& button, bool offered);

    bool isUnfolded() const { return unfolded_; }
    bool isAnimating() const { return animating_; }
    // Folds the bar.
    void DisableMenu();
    // Unfolds it, and offers every button that folds.
    void EnabledMenu();

protected:
    void onExit() override;

private:
    struct Item {
        std::shared_ptr<Button> button;
        Group group;
        Point home;
        bool offered = true;
    };

    void animate();
    void finish();
    // From 0, unfolded, to 1.
    void showFolded(float amount);

    std::vector<Item> items_;
    bool unfolded_ = true;
    bool animating_ = false;
};

}  // namespace bxxl
