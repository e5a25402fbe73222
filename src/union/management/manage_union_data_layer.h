#pragma once

#include <cstdint>

#include "ui/view.h"

namespace bxxl {

class DTCursorTextField;
struct UnionDetailData;

// The two daily claims, the contribution limit and the union's name, hanging down from the origin. Each request
// raises the wait overlay, which is what keeps a second one from being sent before the answer or the time-out.
class ManageUnionDataLayer : public View {
public:
    static constexpr float Height = 748;

    void init() override;
    void show(const UnionDetailData& detail);
    void showRewards(const UnionDetailData& detail);
    void showWeekRewards(const UnionDetailData& detail);
    void menuReturnChangeData();

private:
    // A section is laid out downwards from the middle of its header.
    View& addSection(const std::string& header, float depth);
    void menuGetRerwardCallBack();
    void menuGetWeekRerwardCallBack();
    void menuCommitContributeCallBack();
    void menuCommitUnionNameCallBack();

    int64_t dailyBonus_ = 0;
    int32_t contributionReward_ = 0;
    int32_t maxOfferLimit_ = 0;
    std::shared_ptr<Label> bonus_;
    std::shared_ptr<Label> reward_;
    std::shared_ptr<Label> limit_;
    std::shared_ptr<Button> claimBonus_;
    std::shared_ptr<Button> claimReward_;
    std::shared_ptr<DTCursorTextField> limitField_;
    std::shared_ptr<DTCursorTextField> nameField_;
};

}  // namespace bxxl
