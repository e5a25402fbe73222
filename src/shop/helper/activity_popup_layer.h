#pragma once

#include "ui/popup.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

struct MainMenuActivityData_NET;

// The blocks of the activity popup, one for each activity.
class ActivityItemLayer : public RectLayer {
public:
    using RectLayer::RectLayer;

    void init() override;

private:
    void addActivity(const MainMenuActivityData_NET& activity);
};

// The time-limited activities in a popup. A touch beside the list closes it.
class ActivityPopupLayer : public DismissiblePopup {
public:
    void init() override;
};

}  // namespace bxxl
