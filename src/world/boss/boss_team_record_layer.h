#pragma once

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The report of the own team's fight, one line an attack.
class BossTeamRecordLayer : public View {
public:
    explicit BossTeamRecordLayer(Rect area) : area_(area) {}

    void init() override;
    // Shows the session's fight lines, each line number once.
    void showLines();

private:
    Rect area_;
    std::shared_ptr<MyRectLayer> list_;
};

}  // namespace bxxl
