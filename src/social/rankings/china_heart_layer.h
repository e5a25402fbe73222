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
    // A drag may start anywhere from just above the bottom bar up to the list's top.
    bool onTouchBegan(const Touch& touch) override;

protected:
    // It follows the finger down to its top and up until its top would pass 68 above the content's height, where a
    // move is ignored; once let go it stays where it is.
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch&) override {}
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
