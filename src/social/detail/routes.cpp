/*
 * Passes answers on to the player detail screen. Detail, union data and the add button need it to
 * be the current layer; partner and fee records go to it wherever find() meets it. Without the
 * screen they are dropped.
 */
#include "net/player_session.h"
#include "protocol/requests.h"
#include "social/detail/friend_info_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

FriendInfoLayer* currentDetail() {
    return dynamic_cast<FriendInfoLayer*>(screens().currentLayer());
}

}  // namespace

void LayerManage::setPlayerDetailData(PlayerDetailData detail) {
    FriendInfoLayer* screen = currentDetail();
    if (!screen) return;
    // Sent before the next line, since detail must not be read once it has been moved.
    send(pt_ROLE_FereGet_REQ{.roleId = detail.roleId});
    screen->setData(std::move(detail));
}

void LayerManage::setPlayerUnionData(const std::string& unionName, int32_t contribution, int32_t post) {
    if (FriendInfoLayer* screen = currentDetail()) screen->setUnionData(unionName, contribution, post);
}

void LayerManage::changeDetailAddBtn(bool add) {
    if (FriendInfoLayer* screen = currentDetail()) screen->changeStateAddBtn(add);
}

void LayerManage::updataFriendXiaLvInfor() {
    if (auto* detail = find<FriendInfoLayer>()) detail->updataxialvinfo();
}

void LayerManage::changePlayerBusinessData(const RoleBusinessData_NET& fee) {
    if (auto* detail = find<FriendInfoLayer>()) detail->changePlayerBusiness(fee);
}

}  // namespace bxxl
