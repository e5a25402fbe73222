#pragma once

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

struct ActDetailVOData;

// The helper panel's page of recharge activities.
class ChongZhiHuoDongLayer : public MyRectLayer {
public:
    using MyRectLayer::MyRectLayer;

    void init() override;

private:
    float addActivity(const ActDetailVOData& activity, bool first);
};

}  // namespace bxxl
