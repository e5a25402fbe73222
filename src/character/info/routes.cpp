/*
 * Opens the info popup in the shared slot, while the rename popup goes through openInstead() in a
 * slot of its own.
 */
#include "character/info/change_name_popup.h"
#include "character/info/info_popup_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::popupInfo(int kind) {
    open<InfoPopupLayer>(Slot::Shared, kind);
}

void LayerManage::popupChangeName() {
    openInstead<ChangeNamePopup>(Slot::ChangeName);
}

}  // namespace bxxl
