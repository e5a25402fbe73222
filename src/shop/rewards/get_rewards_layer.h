#pragma once

#include "ui/popup.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

struct RoleHors_NET;

// The rewards that the server has granted, to be collected one by one or all at once.
class GetRewardsLayer : public DismissiblePopup {
public:
    // True when no reward waits.
    static bool isGetRewards();

    void init() override;
    // Brings the rows up to date with the session: rows keep their places, and new entries are added at the bottom.
    void updataGetRewardsData();
    // Adds rows for the entries that have none, and changes nothing else.
    void addMissingRows();

protected:
    void onExit() override;

private:
    struct Row {
        int32_t entryId;
        std::shared_ptr<Button> collect;
    };

    void setData(const RoleHors_NET& entry);
    void menuGetAllRewardsCallBack();

    std::shared_ptr<MyRectLayer> list_;
    std::vector<Row> rows_;
    std::shared_ptr<Button> collectAll_;
};

}  // namespace bxxl
