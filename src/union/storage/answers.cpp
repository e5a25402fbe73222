/*
 * Handles the server's answers about the union's storage: the list, a price change and a claim.
 * Each handler drops the loading cover first and stops at a failed answer; after that, new data is
 * stored before the grid or a popup uses it.
 */
#include "character/catalog.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/hub/tabs/m_union_goods_list_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/union_updates.h"

namespace bxxl {
namespace {

// The other way round than a fight's drop.
constexpr int32_t ClaimedItem = 1, ClaimedWeapon = 2;

void takeClaimedItem(CInputStream& in) {
    // The item is taken in even when the lookup finds nothing to pop up.
    const auto item = findItem(takeItem(in));
    screens().UpdateItemToPackage();
    if (item) screens().popupItem(*item, ItemMode::Obtained);
}

void takeClaimedWeapon(CInputStream& in) {
    const auto record = read<RoleWeaponData_NET>(in);
    screens().changeWeaponData(record);
    if (const auto weapon = findWeapon(record)) screens().popupWeapon(*weapon, WeaponPopupMode::Obtained);
}

}  // namespace

void pt_Group_GetStorage_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    session->unionStorage.set_role_Data_NET(readList<GroupStorageItemVoData_NET>(in));
    // The storage is updated even when no hub exists to show it.
    if (auto* hub = screens().getUnionControlInstance()) hub->goodsList().initData();
}

void pt_Group_StorageSetPrice_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    if (auto* hub = screens().getUnionControlInstance()) hub->goodsList().updatePriceData();
}

void pt_Group_StorageExchange_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    takeOwnMember(in);
    // It still has to be read, since the kind and the claimed thing lie behind it in the stream.
    read<GroupStorageItemVoData_NET>(in);  // the grid has asked for the whole storage
    const auto kind = read<int32_t>(in);
    // With another kind nothing more is read.
    if (kind == ClaimedItem) takeClaimedItem(in);
    if (kind == ClaimedWeapon) takeClaimedWeapon(in);
}

}  // namespace bxxl
