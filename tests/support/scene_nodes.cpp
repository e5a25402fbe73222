/*
 * Searches the scene from screens() downwards for a label, picture or button that matches exactly,
 * and measures nodes by their world bounds. The three lookups share findShown() and differ only in
 * the node type and the test they pass. The pointers they return own nothing, so they are good
 * only while the node lives.
 */
#include "tests/support/scene_nodes.h"

#include "ui/layer_manage.h"

namespace bxxl {
namespace {

template <class T, class Match>
const T* findShown(const engine::Node& node, const Match& match) {
    // A hidden node ends the search of its whole branch, since its children are not on view
    // either.
    if (!node.isShown()) return nullptr;
    // The node is tested before its children, so a matching parent wins over a match inside it.
    // The cast also accepts classes derived from T.
    if (const auto* found = dynamic_cast<const T*>(&node); found && match(*found)) return found;
    for (const auto& child : node.children()) {
        if (const T* found = findShown<T>(*child, match)) return found;
    }
    return nullptr;
}

}  // namespace

const engine::Label* shownLabel(std::string_view text) {
    return findShown<engine::Label>(screens(), [&](const engine::Label& label) { return label.text() == text; });
}

const engine::Sprite* shownPicture(std::string_view path) {
    return findShown<engine::Sprite>(screens(), [&](const engine::Sprite& sprite) { return sprite.picture() == path; });
}

const engine::PictureItem* shownButton(std::string_view normalPicture) {
    return findShown<engine::PictureItem>(
        screens(), [&](const engine::PictureItem& button) { return button.pictures().normal == normalPicture; });
}

engine::Point centerOf(const engine::Node& node) {
    return node.worldBounds().center();
}

engine::Size sizeOf(const engine::Node& node) {
    return node.worldBounds().size();
}

}  // namespace bxxl
