#pragma once

#include <vector>

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A couple of a love ranking.
struct SpouseJoustSimpleData {
    struct Partner {
        int32_t roleId = 0;
        std::string name;
    };

    Partner first;
    Partner second;
    int32_t love = 0;
    bool kept = true;  // the latest answer had it
};

// Which of a couple's love values a ranking goes by.
enum class LovePeriod { ThisWeek, LastWeek, Total };

// A ranking of couples, the most love first.
class SpouseJoustDataListLayer : public MyRectLayer {
public:
    SpouseJoustDataListLayer(Rect viewport, LovePeriod period);

    // Adds the session's couples that are not listed yet; the others keep their rows as they are.
    void initData();
    bool lists(int32_t roleId) const;
    void clearAllShowListData();
    // Around initData(), these two drop the couples that have left the ranking.
    void setShowListDataNotRefresh();
    void clearNotRefreshData();

private:
    void insert(SpouseJoustSimpleData couple);
    void showRows();

    LovePeriod period_;
    std::vector<SpouseJoustSimpleData> couples_;
};

}  // namespace bxxl
