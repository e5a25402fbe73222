#pragma once

#include "engine/node.h"

namespace engine {

// One finger, in world coordinates.
struct Touch {
    Point location;
    Point previous;
    Point start;
    bool dragged = false;  // it has been more than DragThreshold away from its start
    Point reach;           // the farthest it has been from its start so far, along x and along y

    static constexpr float DragThreshold = 10;
    Point delta() const { return location - previous; }
};

enum class Key { Back, Menu };

enum class TouchMode {
    Share,    // a claimed touch is offered to the later targets too
    Swallow,  // a claimed touch goes no further
    Modal,    // as Swallow, and targets of the same priority drawn beneath it are not asked, whenever they registered
};

// A node that can take touches and keys. While it is shown it is asked about each new touch: lower priorities first,
// and among equals the one that entered the scene last, so a layer's own controls come before it.
class Layer : public Node {
public:
    // A layer starts out as large as the visible rectangle.
    Layer();

    // May be called at any time; holds across leaving and entering the scene.
    void enableTouch(int priority, TouchMode mode = TouchMode::Swallow);
    void disableTouch();
    // Enables touches again with the priority and mode last given.
    void resumeTouch();
    bool isTouchEnabled() const;
    // Its own priority, or that of a touch-enabled ancestor where that is lower: a layer never shuts out its contents.
    int touchPriority() const;
    TouchMode touchMode() const;

    // Marks a layer that is dragged, such as a list: the menu items inside share their touches with it and let go of
    // one that becomes a drag.
    void setScrolls(bool scrolls);
    // The scrolling ancestor that also hears the touches this layer claims, or null.
    virtual const Layer* sharesTouchesWith() const { return nullptr; }
    // Asked of a scrolling layer: whether the touch has become a drag of it, so that its controls let go.
    virtual bool takesAsDrag(const Touch& touch) const { return touch.dragged; }
    // The group that follows one finger at a time, when this layer belongs to one: a second finger that comes down
    // while the first is held ends the first touch here, as if it had lifted, and is not offered to the group.
    virtual const Layer* oneTouchGroup() const { return nullptr; }

    // Returning true claims the touch, and brings the rest of it here.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    // Shown layers are asked from front to back until one returns true.
    virtual bool onKey(Key) { return false; }

protected:
    // The priority before the ancestors have had their say.
    virtual int ownPriority() const { return priority_; }
    const Layer* scrollingAncestor() const;

private:
    int priority_ = 0;
    TouchMode touchMode_ = TouchMode::Swallow;
    bool touchEnabled_ = false;
    bool scrolls_ = false;
};

// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, uint8_t opacity = 255);
    ColorLayer(Color color, uint8_t opacity, Size size);

protected:
    void draw(Renderer& renderer) override;
};

}  // namespace engine
