#pragma once

#include <cstdint>
#include <optional>

#include "ui/widgets/freshman_help_msg_layer.h"

namespace bxxl {

struct ActDetailVOData;
struct HortationVOData;
struct RoleHortationVOData;

// The tier that the player has reached in the gift-pack activity at this place of the activity-detail table.
// The server keeps progress for the first six only. `tierCap` limits the fifth.
std::optional<int32_t> giftPackTier(const RoleHortationVOData& progress, int activityIndex, int32_t tierCap);

// The helper panel's page of one gift-pack activity: its content, and the player's current tier.
class LiBaoHuoDongLayer : public View {
public:
    LiBaoHuoDongLayer(Rect area, int activityIndex) : area_(area), index_(activityIndex) {}
    static LiBaoHuoDongLayer* getInstance();

    void init() override;
    // Turns to another activity.
    void updateInfo(int activityIndex);
    // Redraws the status from the session's progress.
    void updateRewardInfo();
    void menuRewardCallBack();

protected:
    void onEnter() override;

private:
    static constexpr int32_t Unknown = -1;

    const ActDetailVOData* activity() const;
    void analyzeData();
    // True when the tier is still to be waited for.
    bool showTier(const HortationVOData& tier);

    Rect area_;
    int index_;
    int32_t tier_ = Unknown;
    int32_t group_ = Unknown;
    std::shared_ptr<Label> status_;
    std::shared_ptr<FreshmanHelpMsgLayer> content_;
};

}  // namespace bxxl
