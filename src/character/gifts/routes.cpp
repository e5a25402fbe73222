/*
 * Opens the two gift views; the layer is given the friend's name and id before it is entered, so
 * both are set by the time it is shown.
 */
#include "character/gifts/give_weapon_layer.h"
#include "character/gifts/give_weapon_popup.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::sceneToGiveWeapon(const std::string& friendName, int32_t friendId) {
    obtain<GiveWeaponLayer>(ScreenId::GiveWeapon).setLayerinformation(friendName, friendId);
    enterFromCaller(ScreenId::GiveWeapon);
}

void LayerManage::popupGiveWeapon(const std::string& friendName, const WeaponData& weapon, int32_t friendId) {
    open<GiveWeaponPopup>(Slot::Shared, friendName, weapon, friendId);
}

}  // namespace bxxl
