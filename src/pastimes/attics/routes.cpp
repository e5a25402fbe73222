/*
 * Passes attic news to the two attic screens. The list routes replace what is shown and the seat
 * routes merge changes into it; the cells and seats themselves wait in the session, so only the
 * gold incomes travel as an argument.
 */
#include "pastimes/attics/cloud_attic_layer.h"
#include "pastimes/attics/gold_attic_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::updataGoldatticList(std::vector<int32_t> incomes) {
    obtain<GoldAtticLayer>(ScreenId::GoldAttic).updateList(std::move(incomes));
}

// clang-format off
void LayerManage::updataGoldatticSeat() { obtain<GoldAtticLayer>(ScreenId::GoldAttic).UpdateSeat(); }
void LayerManage::updataCloudatticList() { obtain<CloudAtticLayer>(ScreenId::CloudAttic).updateList(); }
void LayerManage::updataCloudatticSeat() { obtain<CloudAtticLayer>(ScreenId::CloudAttic).UpdateSeat(); }
// clang-format on

}  // namespace bxxl
