/*
 * Both calls reach the god popup through find and do nothing when it returns none.
 */
#include "shop/worship/god_popup_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::closeGodLayer() {
    if (auto* popup = find<GodPopupLayer>()) popup->close();
}

void LayerManage::updateGodData() {
    if (auto* popup = find<GodPopupLayer>()) popup->UpdateData();
}

}  // namespace bxxl
