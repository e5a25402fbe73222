#pragma once

#include "world/missions/scene_mission_list.h"

namespace bxxl {

// The helper panel's page of scene missions.
class MeiRiRenWuLayer : public SceneMissionList {
public:
    explicit MeiRiRenWuLayer(Rect viewport);
    static MeiRiRenWuLayer* getInstance();

private:
    void oneItem(View& row, const BonusMissionData& mission) override;
};

}  // namespace bxxl
