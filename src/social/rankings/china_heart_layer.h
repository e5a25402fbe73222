#pragma once

#include "ui/screen.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The names and scores of the China-heart ranking.
class ChinaHeartDataLayer : public RectLayer {
public:
    using RectLayer::RectLayer;

    // Rebuilds the rows from the session.
    void initData();
};

// The China-heart ranking, which is fetched each time the screen is entered.
class ChinaHeartLayer : public Screen {
public:
    void init() override;
    void updateData() override;
    void menuReturnCallback();

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::shared_ptr<ChinaHeartDataLayer> rows_;
};

}  // namespace bxxl
