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
