#pragma once

#include "shop/helper/little_gril_menu_layer.h"
#include "ui/helper_page.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {

// The helper panel: the task lists and the activities behind three tabs, one page at a time.
class LittleGrilLayer : public Screen {
public:
    enum Tab { RoutineTasks, SceneMissions, Activities, Settings };  // the last has no button

    void init() override;
    // The tab that is selected already keeps its page as it is.
    void SetCurSelect(int tab) override;
    // Shows a HelperPage in place of the one that is shown.
    void AddChildById(int page);
    void UpdataGuide() override;
    LittleGrilMenuLayer& menu() const { return *menu_; }

    void menuGameSetCallBack() { SetCurSelect(Settings); }
    void menuReturnCallBack();
    void menuChargeCallBack();

protected:
    void onEnter() override { UpdataGuide(); }

private:
    void showTab(size_t tab);
    std::shared_ptr<View> GetLayerById(int page) const;

    std::shared_ptr<TabBar> tabs_;
    std::shared_ptr<LittleGrilMenuLayer> menu_;
    int page_ = HelperPage::None;
};

}  // namespace bxxl
