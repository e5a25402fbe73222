#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/business/business_layer.h"
#include "pastimes/business/business_popups.h"
#include "pastimes/business/jifen_dai_popup.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::popupBusiness(const ProtectBusinessDate& card, FeeOwner owner) {
    if (card.kind == EstateKind) {
        openInstead<landedPopup>(Slot::Shared, card);
    } else {
        openInstead<ProtectPopup>(Slot::Shared, card, owner);
    }
}

void LayerManage::closeBusinessPopup() {
    closeSlot(Slot::Shared);
    if (auto* screen = find<BusinessLayer>()) screen->updateShownPage();
}

// Over whatever the shared slot holds: those who open it close the slot first.
void LayerManage::JifenDaiPopupShow() {
    open<JifenDaiPopup>(Slot::Shared);
}

void LayerManage::changePopupBusinessData(RoleBusinessData_NET record) {
    auto& owned = session().businesses;
    const auto stored = std::ranges::find(owned, record.businessId, &RoleBusinessData_NET::businessId);
    const int32_t kind = record.kind;
    bool changed = true;
    record.refreshPending.value = true;
    if (stored != owned.end()) {
        changed =
            stored->value4 != record.value4 || stored->amount8 != record.amount8 || stored->amount9 != record.amount9;
        record.value1 = stored->value1;
        record.kind = stored->kind;
        *stored = record;
    } else {
        record.value1 = g_Player.roleId;
        // Nothing can have built up in a business that was only just bought.
        record.amount6 = record.value7 = 0;
        session().insert_role_BusinessData_NET(record);
    }
    // An open popup of the same kind shows the change; the page beneath it follows when the popup closes.
    auto* screen = find<BusinessLayer>();
    if (kind == EstateKind) {
        if (auto* popup = find<landedPopup>()) {
            if (changed) popup->changeDate(record);
        } else if (screen) {
            screen->updateEstates();
        }
    } else if (auto* popup = find<ProtectPopup>()) {
        if (changed) popup->changeDate(record);
    } else if (screen) {
        screen->updateFees();
    }
}

void LayerManage::initiativeBusiessUpdate() {
    if (isLoadingLayer()) return loadingNextStep();
    if (auto* screen = find<BusinessLayer>()) screen->updateFees();
}

void LayerManage::isStoleMsg(int32_t thiefId, const std::string& name) {
    if (auto* screen = find<BusinessLayer>()) screen->isStoleNetData(thiefId, name);
}

}  // namespace bxxl
