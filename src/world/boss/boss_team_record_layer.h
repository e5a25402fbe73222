#pragma once

#include "ui/widgets/drag_view.h"

namespace bxxl {

// The report's lines, dragged up and down; let go past either end, they bounce back to it.
class BossTeamRecordDataLayer : public DragView {
public:
    BossTeamRecordDataLayer();

    void setRowsHeight(float height) { rowsHeight_ = height; }

protected:
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    void moveTo(float y);

    float rowsHeight_ = 0;
    float y_ = 0;
};

// The report of the own team's fight, one line an attack.
class BossTeamRecordLayer : public View {
public:
    void init() override;
    // Shows the session's fight lines, each line number once.
    void showLines();

private:
    std::shared_ptr<BossTeamRecordDataLayer> list_;
};

}  // namespace bxxl
