#include "tests/support/controls.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"

namespace bxxl {
namespace {

std::string lookOf(const engine::Node& node) {
    std::string look;
    if (const auto* button = dynamic_cast<const engine::PictureItem*>(&node)) look = button->pictures().normal;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) look = label->text();
    for (const auto& child : node.children()) look += lookOf(*child);
    return look;
}

void collect(const engine::Node& node, std::vector<Control>& controls) {
    if (!node.isVisible()) return;
    const auto* layer = dynamic_cast<const engine::Layer*>(&node);
    if (layer && layer->isTouchEnabled() && layer->touchMode() == engine::TouchMode::Modal) controls.clear();
    const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
    if (item && item->isEnabled()) {
        const engine::Rect inView = item->worldBounds().intersection(item->worldClip());
        if (!inView.empty()) controls.push_back({inView.center(), lookOf(*item)});
    }
    for (const auto& child : node.children()) collect(*child, controls);
}

void findText(const engine::Node& node, std::string_view text, float scale, float& size) {
    if (!node.isVisible()) return;
    scale *= node.scaleY();
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    if (label && label->text() == text) size = label->fontSize() * scale;
    for (const auto& child : node.children()) findText(*child, text, scale, size);
}

}  // namespace

float drawnTextSize(std::string_view text) {
    float size = 0;
    if (const engine::Node* scene = engine::director().scene()) findText(*scene, text, 1, size);
    return size;
}

std::vector<Control> controlsInReach() {
    std::vector<Control> controls;
    if (const engine::Node* scene = engine::director().scene()) collect(*scene, controls);
    return controls;
}

}  // namespace bxxl
