#pragma once

#include <vector>

#include "protocol/display/mission_data.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The scene missions, which spend items for the chance of a drop: their data and rules. A subclass lays out the rows.
class SceneMissionList : public View {
public:
    void init() override;
    // Builds the rows from the session.
    void initData();
    void setData(std::vector<BonusMissionData> missions);
    // Reads the owned counts from the package again.
    void updateData();
    void changeBtnLabel(int32_t missionId, int32_t state);
    void changeItem(int32_t itemId, int32_t count);

protected:
    SceneMissionList(std::shared_ptr<MyRectLayer> list, float rowHeight);

    virtual void oneItem(View& row, const BonusMissionData& mission) = 0;
    float rowWidth() const { return list_->size().width; }
    // The items side by side, each in a frame that shows it on a tap.
    static void addNeededItems(View& row, const BonusMissionData& mission, const char* frame, Point first, float pitch);
    static void addStartButton(View& row, const BonusMissionData& mission, Point position);

private:
    void showRows();

    std::shared_ptr<MyRectLayer> list_;
    float rowHeight_;
    std::vector<BonusMissionData> missions_;
};

}  // namespace bxxl
