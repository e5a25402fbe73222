#include "union/storage/union_storage_layer.h"

#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"
#include "union/own_union.h"

namespace bxxl {

void UnionStorageLayer::init() {
    constexpr Rect plate{340, 580, 280, 46};
    buildFrame([] { screens().SwitchLayerWithId(ScreenId::UnionStorage, ScreenId::UnionHub, true); });
    addPanel("Weapon/shop_rp_bg.png", plate);
    contribution_ = addLabel("", plate.center(), {.size = 24});
    grid_ = add<UnionStorageListLayer>();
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
