#pragma once

#include "ui/screen.h"
#include "world/copies/recruit_copy_data_layer.h"

namespace bxxl {

// The gate keepers' screen: the player on the left, and the panel with the next keeper and the taxes.
class RecruitCopyFightLayer : public Screen {
public:
    explicit RecruitCopyFightLayer(int mapNumber = 0) : mapNumber_(mapNumber) {}

    void init() override;
    void onPlayerChanged() override;
    RecruitCopyDataLayer& panel() const { return *panel_; }
    // The map whose gate button opened it; the gates are fought in order, whichever that was.
    int mapNumber() const { return mapNumber_; }

protected:
    void onEnter() override;

private:
    int mapNumber_;
    std::shared_ptr<View> player_;
    std::shared_ptr<RecruitCopyDataLayer> panel_;
};

}  // namespace bxxl
