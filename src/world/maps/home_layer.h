#pragma once

#include "world/maps/map_layer.h"

namespace bxxl {

// The player's courtyard. Its community and forum buildings open only on the channels that have those pages.
class HomeMapLayer : public MapLayer {
public:
    HomeMapLayer();

    void init() override;
    void UpdataGuide() override;
};

// The home screen: the courtyard and a bar with the way back.
class HomeLayer : public Screen {
public:
    void init() override;
    void UpdataGuide() override { courtyard_->UpdataGuide(); }

protected:
    void onEnter() override { UpdataGuide(); }

private:
    std::shared_ptr<HomeMapLayer> courtyard_;
};

}  // namespace bxxl
