#include "ui/widgets/drag_view.h"

namespace bxxl {
namespace {

constexpr float SettleSeconds = 0.3f;
constexpr int SettleAction = 1;

}  // namespace

DragView::DragView(Rect viewport) : content_(engine::make<View>()) {
    addChild(content_);
    changeRect(viewport);
    setScrolls(true);
    enableTouch(TouchPriority::List);
}

void DragView::changeRect(Rect viewport) {
    setPosition(viewport.origin());
    setSize(viewport.size());
    setClip(Rect{{0, 0}, viewport.size()});
}

bool DragView::onTouchBegan(const Touch& touch) {
    return hit(touch.location);
}

void DragView::onTouchMoved(const Touch& touch) {
    if (!touch.dragged || (canDrag && !canDrag())) return;
    stopSettling();
    onDrag(touch);
}

void DragView::onTouchEnded(const Touch& touch) {
    if (touch.dragged && (!canDrag || canDrag())) onRelease(touch);
}

void DragView::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
}

void DragView::settle(float from, float to, std::function<void(float)> apply) {
    stopSettling();
    if (from == to) return;
    runAction(act::tween(SettleSeconds, [=](float progress) { apply(std::lerp(from, to, progress)); }), SettleAction);
}

void DragView::stopSettling() {
    stopAction(SettleAction);
}

}  // namespace bxxl
