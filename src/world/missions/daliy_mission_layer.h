#pragma once

#include "protocol/display/mission_data.h"
#include "ui/popup.h"

namespace bxxl {

// Offers the hidden mission of a spot on the map, for one qi a try. Any touch beside its button closes it.
class DaliyMissionLayer : public DismissiblePopup {
public:
    explicit DaliyMissionLayer(DailyMissionData mission) : mission_(std::move(mission)) {}

    void init() override;
    void onQiChanged() override { updateBtn(); }

private:
    void updateBtn();
    void menuStartCallBack();

    DailyMissionData mission_;
    std::shared_ptr<Button> start_;
    bool active_ = false;
};

}  // namespace bxxl
