#pragma once

#include "world/maps/towns.h"

namespace bxxl {

// One of the maps 2 to 8. Its first-visit guide moves on each time the town is entered.
class TownMap : public MapLayer {
public:
    explicit TownMap(const Town& town);

    void init() override;
    void UpdataGuide() override;

protected:
    void onEnter() override;

private:
    const TownGuideStep* guideRow(int32_t step) const;

    const Town& town_;
    bool leftViaOpened_ = false;  // the building that ends the current guide step
};

}  // namespace bxxl
