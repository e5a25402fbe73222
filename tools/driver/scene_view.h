#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layer.h"

namespace bxxl::driver {

// A text or a picture that the scene shows, or would if it were scrolled into view.
struct Sight {
    enum class Kind { Text, Picture };

    Kind kind;
    std::string name;   // the text, or the picture's path
    std::string alias;  // for the face of a button, the path of its normal picture
    size_t place;       // in the drawing order
    engine::Rect bounds;
    engine::Rect clip;
    // As drawn, in design units with the transforms of all its parents applied.
    engine::Point at;  // the anchor point
    engine::Point anchor;
    engine::Size size;  // scaled
    int z;              // among its siblings; for a node's own look, such as a button's face, that node's
    engine::Color color;
    int opacity;         // with its parents' own, 0 to 255
    float fontSize;      // of a text; 0 for a picture
    std::string font{};  // of a text, the face that it asked for
    bool bold = false;   // drawn in the bold weight

    engine::Point center() const { return bounds.center(); }
    // Some part of it is on the screen.
    bool inView() const;
    bool inReach() const { return clip.contains(center()); }
};

// The scene as it is at one moment. It keeps its answers while a touch rearranges the scene.
class SceneView {
public:
    SceneView();

    // Those in view, from back to front.
    std::vector<Sight> inView() const;
    // The names of those in view, from back to front.
    std::vector<std::string> names(Sight::Kind kind) const;
    // The pictures with this path and the texts that hold it, from back to front.
    std::vector<Sight> matches(std::string_view target) const;
    // The matches that a person would think of tapping, from back to front: those within reach, whole texts rather
    // than parts, and those in the frontmost modal layer rather than behind it.
    std::vector<Sight> candidates(std::string_view target) const;
    // How far up from the one sight lies the first node that also holds the other.
    size_t stepsToSharedParent(const Sight& from, const Sight& other) const;

    // Why a touch on the sight went astray, given the layers that claimed it; empty if it did not.
    // A button must have claimed the touch itself. Anything else is covered when the touch was swallowed by a layer
    // that is drawn over it and is not one of its own screen's controls.
    std::string obstacle(const Sight& sight, const std::vector<std::shared_ptr<engine::Layer>>& claimants) const;

private:
    struct Entry {
        std::shared_ptr<const engine::Node> node;
        const engine::Node* parent;
    };

    // `opacity` is that of the parent, all its ancestors' included.
    void collect(const engine::Node& node, int opacity);
    void notice(const engine::Node& node, int opacity);
    size_t placeOf(const engine::Node& node) const;
    // The node and its ancestors, innermost first.
    std::vector<const engine::Node*> lineage(const engine::Node& node) const;
    const engine::Node& ownerOf(const engine::Layer& layer) const;
    bool covers(const engine::Layer& layer, const Sight& sight) const;

    std::vector<Entry> entries_;  // in drawing order
    std::vector<Sight> sights_;
    const engine::Layer* modal_ = nullptr;  // the frontmost
};

}  // namespace bxxl::driver
