#pragma once

#include "world/maps/map_layer.h"

namespace bxxl {

// Map 1, the home village: four panels side by side, with buildings that unlock by level, eight mines, and the masks
// of the new-player guide.
class MainMap : public MapLayer {
public:
    MainMap();

    void init() override;
    void UpdataGuide() override;
    // Hides the padlocks that the player's level has reached.
    void lvLockUpdata();

protected:
    void onEnter() override;

private:
    void addMines();
    void pointAtUnlockedBuilding();

    std::vector<std::shared_ptr<Sprite>> padlocks_;
};

}  // namespace bxxl
