#pragma once

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

struct MainMenuActivityData_NET;

// The helper panel's page of time-limited activities.
class NewXianShiHuoDongLayer : public MyRectLayer {
public:
    using MyRectLayer::MyRectLayer;

    void init() override;

private:
    void addActivity(const MainMenuActivityData_NET& activity);
};

}  // namespace bxxl
