/*
 * Finds the hub for the other screens and passes their requests on to it. The player's union data
 * is forgotten whether or not a hub exists.
 */
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"
#include "union/members/union_member_list_layer.h"
#include "union/own_union.h"

namespace bxxl {

unionControlLayer* LayerManage::getUnionControlInstance() const {
    return find<unionControlLayer>();
}

void LayerManage::sceneToUnionManage(bool founding, const Callback& enter, Callback back) {
    if (auto* hub = getUnionControlInstance()) hub->enterUnionManage(founding, enter, std::move(back));
}

void LayerManage::expelFromUnion() {
    forgetOwnUnion();
}

void LayerManage::dissolveUnion() {
    forgetOwnUnion();
    // The war screen and the information screen would go on showing them.
    session().unionDetail = {};
    g_Player.sociatyAdd = 0;
    // Comes last, so that the hub finds the session already cleared.
    if (auto* hub = getUnionControlInstance()) hub->dissolveUnion();
}

}  // namespace bxxl
