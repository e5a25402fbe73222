/*
 * Turns anchors into points of the director's visible rectangle, which is asked for anew on each
 * call, so a point that a caller keeps does not follow a later change.
 */
#pragma once

#include "engine/director.h"

namespace bxxl {

// The visible rectangle and its nine reference points.
struct VisibleRect {
    static engine::Rect rect() { return engine::director().visibleRect(); }
    static engine::Point center() { return at(engine::Anchor::Center); }
    static engine::Point top() { return at(engine::Anchor::Top); }
    static engine::Point topRight() { return at(engine::Anchor::TopRight); }
    static engine::Point right() { return at(engine::Anchor::Right); }
    static engine::Point bottomRight() { return at(engine::Anchor::BottomRight); }
    static engine::Point bottom() { return at(engine::Anchor::Bottom); }
    static engine::Point bottomLeft() { return at(engine::Anchor::BottomLeft); }
    static engine::Point left() { return at(engine::Anchor::Left); }
    static engine::Point topLeft() { return at(engine::Anchor::TopLeft); }

private:
    // The rectangle's own corner counts too: with a corner at (0, 80) and a size of 960 by 480,
    // the anchor (0.5, 1) gives (480, 560).
    static engine::Point at(engine::Point anchor) {
        const engine::Rect visible = rect();
        return {visible.x + visible.width * anchor.x, visible.y + visible.height * anchor.y};
    }
};

}  // namespace bxxl
