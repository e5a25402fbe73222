/*
 * Declares the bag screen, where a tab bar decides which of the item layers is visible.
 */
#pragma once

#include <array>

#include "character/package/package_item_layer.h"
#include "ui/screen.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {

// The package: the bag's items on three tabs.
class PackageLayer : public Screen {
public:
    // The values index pages_ and the table of tabs, so TabCount has to stay last.
    enum Tab : size_t { Medicine, Crystals, Miscellaneous, TabCount };

    void init() override;
    void updateData() override;
    void UpdataGuide() override;
    // Usable only after init(), which creates the layers; before that the pointers are null.
    PackageItemLayer& page(Tab tab) const { return *pages_[tab]; }

    void menuReturnCallBack();
    // Leads to the exchange screen.
    void menuSubmitCallButtom();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void advanceGuide(size_t pressedTab);
    void showTab(size_t tab);
    void pointAtFirstItem(Tab tab, Rect hole);

    std::array<std::shared_ptr<PackageItemLayer>, TabCount> pages_;
    std::shared_ptr<TabBar> tabs_;
};

}  // namespace bxxl
