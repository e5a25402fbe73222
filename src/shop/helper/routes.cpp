/*
 * Opens the activity popup unless its slot is taken, and closes that slot again.
 */
#include "shop/helper/activity_popup_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::popupActivityPopup() {
    if (!popupAt(Slot::Activity)) open<ActivityPopupLayer>(Slot::Activity);
}

void LayerManage::closeActivityPopup() {
    closeSlot(Slot::Activity);
}

}  // namespace bxxl
