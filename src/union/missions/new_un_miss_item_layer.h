#pragma once

#include "ui/view.h"
#include "union/missions/new_un_miss_data_simple_data.h"

namespace bxxl {

// A row of the union's mission screen: what the mission costs and brings, whether it is done, and its start button.
class NewUnMissItemLayer : public View {
public:
    static constexpr float Height = 150;
    // The row's places are measured from a point this far above its bottom.
    static constexpr float Origin = 100;

    explicit NewUnMissItemLayer(const NewUnMissDataSimpleData& mission);

    void updateInfo(int32_t progress);

private:
    std::shared_ptr<Sprite> fill_;
};

}  // namespace bxxl
