#pragma once

#include <vector>

#include "ui/view.h"

namespace bxxl {

// Buttons of which one is held down. Pressing the tab that is already shown does nothing.
class TabBar : public View {
public:
    static constexpr size_t None = static_cast<size_t>(-1);

    explicit TabBar(std::function<void(size_t tab)> onSelect);

    std::shared_ptr<Button> addTab(const Pictures& pictures, Point position, const ButtonStyle& style = {});
    // Holds a tab down and tells the owner, as a tap does.
    void select(size_t tab);
    // Only holds it down.
    void mark(size_t tab);
    size_t selected() const { return selected_; }

    // Runs before anything else on every tap, also on the tab that is shown.
    std::function<void(size_t tab)> onPress;

private:
    std::function<void(size_t)> onSelect_;
    std::vector<std::shared_ptr<Button>> tabs_;
    size_t selected_ = None;
};

}  // namespace bxxl
