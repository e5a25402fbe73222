#pragma once

#include "ui/popup.h"
#include "ui/widgets/gauge.h"

namespace bxxl {

// Puts a price on another player's head, chosen with a slider between a minimum and all the player's silver.
class HitPlayerLayer : public Popup {
public:
    HitPlayerLayer(int32_t targetId, int32_t targetLevel, std::string headPath);

    void init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addSlider();
    void slide(Point point);
    void showFill(float width);
    void post();

    int32_t targetId_;
    int64_t minimum_;
    int64_t price_;
    std::string headPath_;
    Rect panel_;
    Rect track_;
    float fillWidth_ = 0;
    Point last_;
    std::shared_ptr<Label> priceLabel_;
    std::shared_ptr<Gauge> fill_;
    std::shared_ptr<Sprite> knob_;
};

}  // namespace bxxl
