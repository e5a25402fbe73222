#pragma once

#include "ui/popup.h"
#include "union/storage/union_storage_data.h"

namespace bxxl {

class DTCursorTextField;

// One entry of the union's storage: a member claims it here, and the leader may also change its price.
class StoragePopup : public Popup {
public:
    StoragePopup(UnionStorageData goods, bool isLeader, int32_t contribution);

    void init() override;

protected:
    void onTouchInside() override;
    void onTouchOutside() override;

private:
    void addPriceControls();
    void menuBuyCallBack();
    void menuGetCallBack();

    UnionStorageData goods_;
    bool isLeader_;
    int32_t contribution_;
    std::shared_ptr<DTCursorTextField> priceField_;
    bool edited_ = false;
};

}  // namespace bxxl
