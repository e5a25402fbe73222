#pragma once

#include "protocol/display/item_data.h"
#include "ui/layer_manage.h"

namespace bxxl {

// Shows one item and, by its mode, offers to use, throw away or buy it.
class ItemPopup : public Popup {
public:
    // `target` is the shop slot or the skill that the mode is about.
    ItemPopup(ItemData item, ItemMode mode, int32_t target = 0, int32_t booksNeeded = 0);

    void init() override;
    void UpdataGuide() override;
    // One of the item has been used up.
    void ItemPopupUpdate();

protected:
    void onEnter() override;
    void onTouchInside() override;
    void onTouchOutside() override;

private:
    std::string title() const;
    std::string nameWithCount() const;
    bool hasUseSet() const;
    bool wouldBeWasted() const;
    bool isHeldByGuide() const;
    void addButtons();
    void addUseButtons();
    void addThrowButton(bool alone);

    void menuUseCallBack();
    void useMany();
    void sendUse();

    ItemData item_;
    ItemMode mode_;
    int32_t target_;
    int32_t booksNeeded_;
    std::shared_ptr<Label> nameLine_;
    std::shared_ptr<Button> useButton_;  // also buys or upgrades; null when there is nothing to press
};

}  // namespace bxxl
