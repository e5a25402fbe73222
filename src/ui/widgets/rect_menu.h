#pragma once

#include "ui/view.h"
#include "ui/visible_rect.h"

namespace bxxl {

// A menu whose items can be pressed only inside a rectangle. The lists clip their own rows and need none.
class RectMenu : public engine::Menu {
public:
    explicit RectMenu(Rect area) { setClip(area); }
};

// A RectMenu, by default over the whole screen, that is off until its owner enables it. It follows one finger: a second
// one that comes down while the first is held presses the first's item, and is itself ignored.
class MyRectMenu : public RectMenu {
public:
    explicit MyRectMenu(Rect area = VisibleRect::rect()) : RectMenu(area) {
        setEnabled(false);
        setFollowsOneTouch(true);
    }
};

}  // namespace bxxl
