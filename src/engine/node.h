#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Action;
class Renderer;
class Tasks;
struct Transform;

using ActionPtr = std::shared_ptr<Action>;
using Callback = std::function<void()>;

inline constexpr int NoTag = -1;

// What detaching does to the actions and timers of a node and its descendants: stop them, or let them wait until
// the node is back on the scene.
enum class Cleanup { Stop, Keep };

// An element of the scene graph. Children are placed from their parent's bottom-left corner and drawn by z-order,
// then in the order they were added; those with a negative z-order lie behind their parent.
//
// A node that leaves its parent stays alive until the frame ends, so a callback may close the popup it belongs to.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The second step of construction, run by make() once the node is owned.
    virtual void init() {}

    // A child that has a parent leaves it first, with Cleanup::Stop. Without a tag it keeps the one it has.
    void addChild(std::shared_ptr<Node> child, int zOrder = 0, int tag = NoTag);
    void removeFromParent(Cleanup cleanup = Cleanup::Stop);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Stop);
    void removeAllChildren(Cleanup cleanup = Cleanup::Stop);
    // The first child with this tag in drawing order, or null.
    Node* childByTag(int tag) const;
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    // True while the node is part of the running scene.
    bool isRunning() const { return running_; }
    // Rises with each node that enters the scene.
    uint64_t entryOrder() const { return entryOrder_; }
    bool isInside(const Node& ancestor) const;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    Point position() const { return position_; }
    virtual void setPosition(Point position) { position_ = position; }
    // Bottom-left for plain nodes and layers; the centre for sprites, labels and menu items.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    float rotation() const { return rotation_; }  // degrees, clockwise
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Running, and visible along with all its ancestors.
    bool isShown() const;
    uint8_t opacity() const { return opacity_; }  // multiplies the children's
    void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    Color color() const { return color_; }  // tints this node alone
    virtual void setColor(Color color) { color_ = color; }

    // Confines the drawing of this node and its descendants, and their controls' touches, to a local rectangle.
    void setClip(std::optional<Rect> localRect) { clip_ = localRect; }
    // What the clips of this node and its ancestors leave of the visible rectangle.
    Rect worldClip() const;

    Point toWorld(Point local) const;
    Point toLocal(Point world) const;
    Rect bounds() const;  // in the parent's space
    Rect worldBounds() const;
    // Shown, and the point lies in its bounds and is not clipped away.
    bool hit(Point world) const;

    // Actions and timers advance only while the node is running.
    void runAction(ActionPtr action, int tag = NoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;

    // A timer replaces the one of the same name. An interval of 0 means every frame.
    void schedule(std::string_view name, float interval, Callback callback);
    void scheduleOnce(std::string_view name, float delay, Callback callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

protected:
    // Hooks; an override need not call them. A parent enters before its children and exits after them.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void draw(Renderer&) {}

    // Adds a child that is this node's own look: it lies behind the other children and outlasts removeAllChildren().
    void addPart(std::shared_ptr<Node> part);
    virtual void onPartResized() {}

private:
    friend class Director;
    friend class Renderer;
    friend class Scheduler;

    void enter();
    void exit();
    void cleanUp();
    void insertChild(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeChild(const Node& child);
    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    // The tasks, about to be added to.
    Tasks& activeTasks();

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::unique_ptr<Tasks> tasks_;
    std::optional<Rect> clip_;
    Point position_;
    Point anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    int tag_ = NoTag;
    int zOrder_ = 0;
    uint64_t entryOrder_ = 0;
    Color color_;
    uint8_t opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    bool entering_ = false;
    bool isPart_ = false;
};

// Constructs a node and runs its init().
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    node->init();
    return node;
}

}  // namespace engine
