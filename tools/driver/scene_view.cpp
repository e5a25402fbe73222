/*
 * Walks the scene graph once, in drawing order, and records each visible node with its parent,
 * plus a Sight for each text or picture that has a name and is not transparent. The index in
 * entries_ is the measure of what lies in front of what. Searches filter the recorded sights, and
 * obstacle() sets a sight's place and ancestors against the layers that claimed a touch. Ancestors
 * come from the record, not from the nodes, so nodes that move or leave later do not change the
 * answers.
 */
#include "tools/driver/scene_view.h"

#include <boost/core/demangle.hpp>
#include <limits>

#include "engine/director.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace bxxl::driver {
namespace {

using engine::Layer;
using engine::MenuItem;
using engine::Node;

// Less than this is the rounding at the edge of a neighbouring page or row.
constexpr float SmallestGlimpse = 0.5;

template <class T>
bool is(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

bool isTransparent(const Node& node) {
    // Asks for each opacity instead of the product that collect() passes down, which is cut to a
    // whole number: 15 inside 16 gives 15 * 16 / 255 = 0, though neither is transparent.
    return node.opacity() == 0 || (node.parent() && isTransparent(*node.parent()));
}

std::string normalPictureOf(const Node& sprite) {
    const auto* button = dynamic_cast<const engine::PictureItem*>(sprite.parent());
    // Only the first child of a button counts as its face, so other pictures on the button get no
    // alias.
    return button && button->children().front().get() == &sprite ? button->pictures().normal : std::string();
}

std::string className(const Node& node) {
    return boost::core::demangle(typeid(node).name());
}

// A node's own look, such as a button's face, lies behind all else in it at the lowest z-order, and stands for it.
int zOrderOf(const Node& node) {
    const bool isPart = node.zOrder() == std::numeric_limits<int>::min() && node.parent();
    return isPart ? zOrderOf(*node.parent()) : node.zOrder();
}

float lengthOf(engine::Point vector) {
    return std::hypot(vector.x, vector.y);
}

// Keeps only the preferred sights, unless there is none.
void prefer(std::vector<Sight>& sights, const std::function<bool(const Sight&)>& preferred) {
    if (std::ranges::any_of(sights, preferred)) std::erase_if(sights, std::not_fn(preferred));
}

}  // namespace

bool Sight::inView() const {
    const engine::Rect part = clip.intersection(bounds);
    // Both sides must reach the limit: a strip 50 high but 0.4 wide is not in view.
    return std::min(part.width, part.height) >= SmallestGlimpse;
}

SceneView::SceneView() {
    if (const Node* scene = engine::director().scene()) collect(*scene, 255);
}

void SceneView::collect(const Node& node, int opacity) {
    // Leaves out the whole branch, so what is hidden has neither an entry nor a sight.
    if (!node.isVisible()) return;
    // As the renderer multiplies them.
    opacity = opacity * node.opacity() / 255;
    // Children below zero are drawn behind their parent, the rest over it: -1, the node, 0, 3.
    // Within each group the order of children() is taken as it stands.
    for (const auto& child : node.children()) {
        if (child->zOrder() < 0) collect(*child, opacity);
    }
    notice(node, opacity);
    for (const auto& child : node.children()) {
        if (child->zOrder() >= 0) collect(*child, opacity);
    }
}

void SceneView::notice(const Node& node, int opacity) {
    // Read before the push, so it is the index of this node's entry. Every node gets one, with or
    // without a sight, because lineage() and covers() need the layers in between. The shared
    // pointer keeps the node alive, so its address stays a valid key.
    const size_t place = entries_.size();
    entries_.push_back({node.shared_from_this(), node.parent()});

    const auto add = [&](Sight::Kind kind, const std::string& name, const std::string& alias, float fontSize,
                         const engine::Label* label) {
        if (name.empty() || isTransparent(node)) return;
        const engine::Size size = node.size();
        // Taking the origin away leaves the lengths of the transformed sides: a node of 100 by 20
        // at double scale has size 200 by 40, even when it is rotated.
        const engine::Point origin = node.toWorld({});
        sights_.push_back({
            .kind = kind,
            .name = name,
            .alias = alias,
            .place = place,
            .bounds = node.worldBounds(),
            .clip = node.worldClip(),
            .at = node.toWorld({node.anchor().x * size.width, node.anchor().y * size.height}),
            .anchor = node.anchor(),
            .size = {lengthOf(node.toWorld({size.width, 0}) - origin),
                     lengthOf(node.toWorld({0, size.height}) - origin)},
            .z = zOrderOf(node),
            .color = node.color(),
            .opacity = opacity,
            .fontSize = fontSize,
            .font = label ? label->face() : std::string(),
            .bold = label && label->bold(),
        });
    };
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        add(Sight::Kind::Text, label->text(), {}, label->fontSize(), label);
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        add(Sight::Kind::Picture, sprite->picture(), normalPictureOf(node), 0, nullptr);
    } else if (const auto* layer = dynamic_cast<const Layer*>(&node)) {
        // Later nodes are drawn further in front, so the last one to be stored is the frontmost.
        if (layer->isTouchEnabled() && layer->touchMode() == engine::TouchMode::Modal) modal_ = layer;
    }
}

std::vector<Sight> SceneView::inView() const {
    std::vector<Sight> found;
    std::ranges::copy_if(sights_, std::back_inserter(found), &Sight::inView);
    return found;
}

std::vector<std::string> SceneView::names(Sight::Kind kind) const {
    std::vector<std::string> names;
    for (const Sight& sight : sights_) {
        if (sight.kind == kind && sight.inView()) names.push_back(sight.name);
    }
    return names;
}

std::vector<Sight> SceneView::matches(std::string_view target) const {
    std::vector<Sight> found;
    // An empty target would be found in every text and would equal the empty alias of ordinary
    // pictures.
    if (target.empty()) return found;
    std::ranges::copy_if(sights_, std::back_inserter(found), [&](const Sight& sight) {
        if (sight.kind == Sight::Kind::Text) return sight.name.find(target) != std::string::npos;
        return sight.name == target || sight.alias == target;
    });
    return found;
}

std::vector<Sight> SceneView::candidates(std::string_view target) const {
    std::vector<Sight> found = matches(target);
    // Reach comes first, so that a whole text scrolled away does not oust a partial match that can
    // be tapped. Wholeness comes before the modal layer: "Play" behind a popup beats "Play again"
    // on it.
    std::erase_if(found, std::not_fn(&Sight::inReach));
    prefer(found, [&](const Sight& sight) { return sight.kind == Sight::Kind::Picture || sight.name == target; });
    // Only a preference: if all candidates lie behind the modal layer they stay, and obstacle()
    // then tells what covers them.
    if (modal_) prefer(found, [&](const Sight& sight) { return !covers(*modal_, sight); });
    return found;
}

size_t SceneView::stepsToSharedParent(const Sight& from, const Sight& other) const {
    const auto family = lineage(*entries_[from.place].node);
    // For a name and a button that are both children of one row this is 1; for a button in the
    // next row of the same list it is 2.
    return std::ranges::find_first_of(family, lineage(*entries_[other.place].node)) - family.begin();
}

std::string SceneView::obstacle(const Sight& sight, const std::vector<std::shared_ptr<Layer>>& claimants) const {
    const auto family = lineage(*entries_[sight.place].node);
    // The innermost button that holds the sight, or is the sight itself.
    const auto button = std::ranges::find_if(family, is<MenuItem>);
    for (const auto& claimant : claimants) {
        if (is<MenuItem>(claimant.get()) && std::ranges::count(family, claimant.get())) return {};
    }
    // Tested before covering, so a disabled button under a popup is reported as disabled.
    if (button != family.end() && !static_cast<const MenuItem*>(*button)->isEnabled()) return "is disabled";

    // With no claim at all, a plain text or picture has nothing in its way, while a button should
    // have claimed the touch.
    if (claimants.empty()) return button == family.end() ? "" : "takes no touches";
    const Layer& last = *claimants.back();
    if (covers(last, sight)) return "is covered by " + className(ownerOf(last));
    return button == family.end() ? "" : "lost the touch to " + className(last);
}

bool SceneView::covers(const Layer& layer, const Sight& sight) const {
    // A layer without an entry has a place past the last one, so it counts as drawn over the
    // sight.
    if (layer.touchMode() == engine::TouchMode::Share || placeOf(layer) < sight.place) return false;
    const Node& node = *entries_[sight.place].node;
    // A popup's close button does not cover the popup's own texts, since the popup owns the one
    // and holds the others, but it does cover a text on the screen behind. Nor does a control that
    // sits inside the sight's own node cover it.
    return !std::ranges::count(lineage(node), &ownerOf(layer)) && !std::ranges::count(lineage(layer), &node);
}

// A button belongs to the nearest layer around it that is more than a menu; any other layer stands for itself.
const Node& SceneView::ownerOf(const Layer& layer) const {
    const auto family = lineage(layer);
    const auto owner = std::ranges::find_if(
        family, [](const Node* node) { return is<Layer>(node) && !is<MenuItem>(node) && !is<engine::Menu>(node); });
    // With no such layer the outermost known ancestor stands in, which is the layer itself if it
    // has no entry.
    return owner != family.end() ? **owner : *family.back();
}

// A node that was not there yet counts as the frontmost.
size_t SceneView::placeOf(const Node& node) const {
    return std::ranges::find(entries_, &node, [](const Entry& entry) { return entry.node.get(); }) - entries_.begin();
}

std::vector<const Node*> SceneView::lineage(const Node& node) const {
    std::vector<const Node*> family;
    for (const Node* member = &node; member;) {
        family.push_back(member);
        const size_t place = placeOf(*member);
        // A node without an entry ends the chain, so a layer added after the view was taken has
        // only itself as lineage.
        member = place < entries_.size() ? entries_[place].parent : nullptr;
    }
    return family;
}

}  // namespace bxxl::driver
