/*
 * Brings bath house news to its screen. Lists and new occupants obtain the screen whatever is on
 * show, but being pushed off is passed on only while the bath house is the current screen.
 */
#include "pastimes/bath/bathcell_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::changToBathRoom(std::vector<BathRoom> seats) {
    obtain<BathcellLayer>(ScreenId::Bathcell).loadBathRoomInfo(std::move(seats));
}

void LayerManage::changeToBathcell(const BathRoom& seat) {
    obtain<BathcellLayer>(ScreenId::Bathcell).addBath(seat);
}

void LayerManage::delBathRoomHelp() {
    if (currentScreen() == ScreenId::Bathcell) obtain<BathcellLayer>(ScreenId::Bathcell).delBathRoomHelp();
}

}  // namespace bxxl
