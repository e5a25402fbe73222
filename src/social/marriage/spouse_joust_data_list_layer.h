#pragma once

#include <map>
#include <vector>

#include "social/player_list/bounce_back.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {

// A couple of a love ranking.
struct SpouseJoustSimpleData {
    struct Partner {
        int32_t roleId = 0;
        std::string name;
        std::string headPath;  // once downloaded
    };

    Partner first;
    Partner second;
    int32_t love = 0;
    bool kept = true;  // the latest answer had it
};

// Which of a couple's love values a ranking goes by.
enum class LovePeriod { ThisWeek, LastWeek, Total };

// A ranking of couples, the most love first. The list's origin rests `origin` below the viewport's top and `indent`
// right of its left edge.
class SpouseJoustDataListLayer : public BouncesBack<MyRectLayer> {
public:
    SpouseJoustDataListLayer(Rect viewport, LovePeriod period, Point origin);

    // Adds the session's couples that are not listed yet; the others keep their rows as they are.
    void initData();
    bool lists(int32_t roleId) const;
    // The rows of that partner show it on the next frame.
    void setHeadPath(int32_t roleId, const std::string& path);
    void clearAllShowListData();
    // Around initData(), these two drop the couples that have left the ranking.
    void setShowListDataNotRefresh();
    void clearNotRefreshData();

protected:
    float restingAfter(const Touch& touch) const override;

private:
    void insert(SpouseJoustSimpleData couple);
    void showRows();
    void drawCouple(View& row, const SpouseJoustSimpleData& couple);
    void drawPartner(View& row, const SpouseJoustSimpleData::Partner& partner, Point head, float nameY);
    void redrawHeads();

    LovePeriod period_;
    Point origin_;  // the list's own origin, from the viewport's top-left corner
    std::vector<SpouseJoustSimpleData> couples_;
    HeadsByRole heads_;             // as drawn, by role
    std::vector<int32_t> arrived_;  // roles whose heads wait to be drawn
};

}  // namespace bxxl
