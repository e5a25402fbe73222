#pragma once

#include <map>

#include "ui/widgets/my_rect_layer.h"
#include "union/hub_page.h"
#include "union/missions/new_un_miss_item_layer.h"

namespace bxxl {

// The rows of the mission screen.
class NewUnMissDataListLayer : public RectLayer {
public:
    NewUnMissDataListLayer();

    // Adds the missions that the union's level allows.
    void netMissionData();
    // A mission is listed once.
    void setData(const NewUnMissDataSimpleData& mission);
    void updateData(int32_t missionId, int32_t progress);
    size_t missionCount() const { return missions_.size(); }

    // A touch is taken between y 48 and the list's top, wherever it lies across the screen.
    bool onTouchBegan(const Touch& touch) override;

protected:
    // The rows' top follows the finger down to its rest and up until the last row ends 68 above the foot; a move
    // beyond that is dropped.
    void onDrag(const Touch& touch) override;
    float restingOffset(float offset) const override { return offset; }

private:
    std::map<int32_t, std::shared_ptr<NewUnMissItemLayer>> missions_;
};

// The full-screen missions. The mission answer fills the hub's tab and not this list, which waits for netMissionData().
class NewUnMissListLayer : public HubPage {
public:
    void init() override;
    NewUnMissDataListLayer& list() const { return *list_; }

private:
    std::shared_ptr<NewUnMissDataListLayer> list_;
};

}  // namespace bxxl
