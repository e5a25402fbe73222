#pragma once

#include "ui/popup.h"

namespace bxxl {

// The banner of a new level. A touch leads on to the attribute points.
class UpLvlGuide : public Popup {
public:
    UpLvlGuide() : Popup(TouchPriority::GuideMask) {}

    void init() override;

protected:
    void onTouchOutside() override;
};

}  // namespace bxxl
