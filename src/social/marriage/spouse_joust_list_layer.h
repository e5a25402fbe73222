#pragma once

#include "ui/screen.h"

namespace bxxl {

class SpouseJoustDataListLayer;
class SpouseJoustEternalLayer;
class TabBar;

// The love rankings in four tabs. The hero rankings show this panel as their last tab.
class SpouseJoustListLayer : public Screen {
public:
    enum Tab : size_t { Week, Total, Eternal, LastWeek };

    void init() override;

    void SetSelectButtonAndLayer(Tab tab);
    SpouseJoustDataListLayer& weekList() const { return *week_; }
    SpouseJoustDataListLayer& totalList() const { return *total_; }
    SpouseJoustEternalLayer& eternalList() const { return *eternal_; }

    void setPlayerSimpleData(const PlayerSimpleData& summary) override;
    // To the list that is shown; the last week's takes none.
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;
    void menuReturnCallBack();

protected:
    void onEnter() override;

private:
    void buildTabs();
    View& layerOf(Tab tab) const;
    // Empties the tab's list, shows it and asks for its ranking.
    void openAfresh(Tab tab);

    std::shared_ptr<TabBar> tabBar_;
    std::shared_ptr<View> page_;
    std::shared_ptr<SpouseJoustDataListLayer> week_;
    std::shared_ptr<SpouseJoustDataListLayer> total_;
    std::shared_ptr<SpouseJoustEternalLayer> eternal_;
};

}  // namespace bxxl
