#include "world/missions/task_page_list.h"

#include <algorithm>

namespace bxxl {

void TaskPageList::onRelease(const Touch& touch) {
    if (!takesAsDrag(touch)) return;
    // The page's height is measured on its own place on the screen, which rests at the window's top.
    const float rest = position().y + size().height;
    const bool up = touch.location.y > touch.start.y;
    if (up && rest + offset() > totalHeight()) {
        // A page shorter than its window would go down past its rest: it stops at the top instead.
        settle(offset(), std::max(0.f, totalHeight() - rest), [this](float to) { setOffset(to); });
    } else if (!up && offset() < 0) {
        settle(offset(), 0, [this](float to) { setOffset(to); });
    }
}

}  // namespace bxxl
