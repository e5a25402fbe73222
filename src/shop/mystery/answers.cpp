/*
 * Applies the server's three answers about the mystery shop: its offers, their early renewal, and
 * a purchase. Each handler checks the result first, then reads the stream in a fixed order, since
 * a skipped field would shift all that follow. The offers go into the session, and the shop
 * screen, if it is found, redraws itself from there.
 */
#include "character/gains_text.h"
#include "character/player_attribute.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "shop/mystery/weapon_sell_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

enum class Gain : int32_t { Item = 1, Weapon = 2 };

bool succeeded(CInputStream& in) {
    screens().disMissLoading();
    return !failed(in, Prompt::OnRefusalOnly);
}

// False for the offers of another role.
bool takeOffers(CInputStream& in) {
    // The rest of the stream is left unread on a mismatch, so a caller with more to read must stop
    // on false.
    if (read<int32_t>(in) != g_Player.roleId) return false;
    const auto secondsToRenewal = read<int32_t>(in);
    // The session comes first: initWeaponSellData builds its rows from it.
    session().mysteryShopGoods.set_role_Data_NET(readList<PShopVOData_NET>(in));
    if (auto* shop = screens().find<WeaponSellLayer>()) shop->initWeaponSellData(secondsToRenewal);
    return true;
}

// The gold and points that a renewal or a purchase has spent.
void showOwnFigures() {
    if (auto* shop = screens().find<WeaponSellLayer>()) shop->UpdataOwnMsg();
}

}  // namespace

void pt_ROLE_GetPShop_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (succeeded(in)) takeOffers(in);
}

void pt_ROLE_PShopRefresh_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!succeeded(in)) return;
    takeRole(in);
    if (takeOffers(in)) showOwnFigures();
}

void pt_ROLE_PShopBuy_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!succeeded(in)) return;
    takeRole(in);
    if (!takeOffers(in)) return;
    showOwnFigures();
    GainsText gains;
    // Any other value leaves the text empty, and no prompt appears.
    const auto gain = static_cast<Gain>(read<int32_t>(in));
    if (gain == Gain::Item) {
        const auto item = read<RoleItemData_NET>(in);
        gains.add(item);
        screens().addItemToPackage(item.itemId, item.count);
    } else if (gain == Gain::Weapon) {
        const auto weapon = read<RoleWeaponData_NET>(in);
        gains.add(weapon);
        screens().changePopupWeaponData(weapon);
        takeWeapons(in);
        takeAttack(in);
    }
    if (!gains.empty()) screens().popupPrompt(gains.text());
}

}  // namespace bxxl
