/*
 * Opens one storage entry's popup in its slot, handing on the viewer's rights.
 */
#include "ui/layer_manage.h"
#include "union/storage/storage_popup.h"

namespace bxxl {

void LayerManage::popupStorage(const UnionStorageData& goods, bool isLeader, int32_t contribution) {
    openInstead<StoragePopup>(Slot::Storage, goods, isLeader, contribution);
}

}  // namespace bxxl
