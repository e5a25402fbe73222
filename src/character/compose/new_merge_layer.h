#pragma once

#include <array>

#include "character/compose/blueprint.h"
#include "character/compose/compose_host.h"
#include "ui/view.h"

namespace bxxl {

// The forge page: one blueprint, its materials, what composing would bring, and the buttons that compose.
class NewMergeLayer : public View {
public:
    // The page is a child of its host. A blueprint id of 0 shows the empty page.
    NewMergeLayer(ComposeHost& host, int32_t blueprintId, ComposeMode mode);

    void init() override;

private:
    enum class Order { One, All, OneClick };
    struct Layout;

    const Layout& layout() const;
    // The point `times` label offsets below a slot's bottom edge, at its middle.
    Point under(Rect slot, float times = 1) const;
    void addTitle();
    void addSlots();
    void addButtons();
    void addPlaceholders();
    void showMergeInfo(const Blueprint& blueprint);
    void addGoods(Rect slot, const std::string& iconPath, int32_t owned, int32_t needed);
    void addMaterial(Rect slot, const Material& material);
    void addGains(const Blueprint& blueprint);
    void addPoints(const Blueprint& blueprint);
    void menuMergeCallback(Order order);

    ComposeHost& host_;
    int32_t blueprintId_;
    ComposeMode mode_;
    Rect blueprint_;
    Rect description_;
    std::array<Rect, 3> materials_;
};

}  // namespace bxxl
