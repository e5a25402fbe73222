#pragma once

#include <vector>

#include "protocol/table_records.h"
#include "ui/view.h"

namespace bxxl {

enum class GateState { Open, TaxWaiting, Done };

// One gate.
struct RecruitCopyItemData {
    RecruitBaseNPCData keeper;
    GateState state = GateState::Open;

    int32_t gateId() const { return keeper.value1; }
};

// A day's tax in words, such as "10万银两/每天".
std::string taxText(int64_t silver);

// The next gate keeper to beat, and a marker for each map whose gates have tax waiting.
class RecruitCopyDataLayer : public View {
public:
    void init() override;
    // Makes the gates anew from the session's table and records.
    void initData();
    void updateShowbyid(GateState state, int32_t gateId);
    void updataDataButton();

protected:
    void onExit() override;

private:
    void updateItem();
    void addItem(const RecruitCopyItemData& gate);
    void menuItemCallBack(const RecruitCopyItemData& gate);
    void menuYinItemCallBack(int32_t mapLevel);
    void playAni();
    void openMenu();
    bool isAnimating() const { return !flashes_->children().empty(); }

    std::vector<RecruitCopyItemData> gates_;
    RecruitCopyItemData chosen_;
    std::shared_ptr<View> keeper_;
    std::shared_ptr<View> markers_;
    std::shared_ptr<View> flashes_;
};

}  // namespace bxxl
