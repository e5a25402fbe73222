/*
 * Builds the storage screen around its grid and asks for the stored goods on each entry, while the
 * contribution line is read from the hub's member record.
 */
#include "union/storage/union_storage_layer.h"

#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"
#include "union/own_union.h"

namespace bxxl {

void UnionStorageLayer::init() {
    constexpr Point plate{ScreenCenter.x, ScreenSize.height - 180};
    buildFrame([] { screens().SwitchLayerWithId(ScreenId::UnionStorage, ScreenId::UnionHub, true); });
    addPicture("Weapon/shop_rp_bg.png", plate, {.z = 1});
    contribution_ = addLabel("", plate, {.z = 2});
    grid_ = add<UnionStorageListLayer>();
    grid_->setZOrder(3);
    // The label was created empty, so it needs this first fill. Without a hub or a member record
    // it reads 0.
    updateData();
}

void UnionStorageLayer::updateData() {
    const auto* hub = screens().getUnionControlInstance();
    const UnionMemberData* own = hub ? hub->getUnionMemberData() : nullptr;
    contribution_->setText(fmt::sprintf("帮贡:%d", own ? own->contribution : 0));
}

void UnionStorageLayer::onEnter() {
    HubPage::onEnter();
    sendForOwnUnion<pt_Group_GetStorage_REQ>();
    screens().showLoading();
}

}  // namespace bxxl
