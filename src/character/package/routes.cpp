/*
 * Opens the item and material popups in the shared slot and passes calls on to the popup or
 * package that is there. If find() returns nothing, the call is dropped silently.
 */
#include "character/package/datum_popup_layer.h"
#include "character/package/item_popup.h"
#include "character/package/package_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
void LayerManage::popupItem(const ItemData& item, ItemMode mode, int32_t target, int32_t booksNeeded) {
    open<ItemPopup>(Slot::Shared, item, mode, target, booksNeeded);
}

void LayerManage::popupItemUpdate() {
    if (auto* popup = find<ItemPopup>()) popup->ItemPopupUpdate();
}

void LayerManage::DatumPopupShow(const std::string& materialId) {
    open<DatumPopupLayer>(Slot::Shared, materialId);
}

void LayerManage::useInsightItem(int32_t skillId) {
    // Only the medicine tab is searched for the pill, and only the miscellaneous tab for skill
    // books below.
    if (auto* package = find<PackageLayer>()) package->page(PackageLayer::Medicine).useInsightItem(skillId);
}

void LayerManage::useSkillBookItem(int32_t skillId, int32_t layer) {
    if (auto* package = find<PackageLayer>())
        package->page(PackageLayer::Miscellaneous).useSkillBookItem(skillId, layer);
}

}  // namespace bxxl
