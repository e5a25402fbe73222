/*
 * Handles the server's answers about the bag: the item list, using one or many of an item,
 * throwing away and buying. The helpers share one stream by reference, and each takes its own part
 * off the front, so the order of the calls is the layout of the message and must not change. An
 * answer is checked for failure before its data is read. What was read goes to the session and to
 * the screens that show it.
 */
#include "character/package/item_popup.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// What a used item brought beside its lists of weapons and items.
enum class Extra : int32_t { Weapon = 1, Item, Skill, Love, WeaponAndItems };

enum class Purchase : int32_t { Item = 1, Weapon };

// Besides storing the item, this lets an open item popup count down by one and has the package
// show the new count.
void takeUsedItem(CInputStream& in) {
    takeItem(in);
    screens().popupItemUpdate();
    screens().UpdateItemToPackage();
}

void closeItemPopup() {
    if (auto* popup = screens().find<ItemPopup>()) popup->close();
}

void takeExtraWeapon(CInputStream& in) {
    screens().changePopupWeaponData(read<RoleWeaponData_NET>(in));
    takeAttack(in);
    takeWeapons(in);
}

void takeSkill(CInputStream& in) {
    const auto skill = read<RoleSkillData_NET>(in);
    session().add_role_SkillData_NET(skill);
    screens().changeSkillData(skill);
}

void announceLove(CInputStream& in) {
    // The whole record is read although only value9 is used, because the closing text comes after
    // it in the stream. A value of 0 announces nothing.
    const int32_t love = read<GetTotalChargeData_NET>(in).value9;
    if (love != 0) screens().popupPrompt(fmt::sprintf("%s:%d", "爱情值", love));
}

void takeExtra(CInputStream& in) {
    // A kind outside Extra matches no case, so nothing more is read for it.
    switch (static_cast<Extra>(read<int32_t>(in))) {
        case Extra::Weapon: takeExtraWeapon(in); break;
        case Extra::Item: takeItem(in); break;
        case Extra::Skill: takeSkill(in); break;
        case Extra::Love: announceLove(in); break;
        case Extra::WeaponAndItems:
            // Same layout as the weapon case, with a list of items behind it.
            takeExtraWeapon(in);
            takeItems(in);
            break;
    }
}

// The answer to using one or many, up to its closing text. False for a failure.
bool takeUse(CInputStream& in) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return false;
    takeUsedItem(in);
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    // The flag says whether an attack value and two weapon lists follow. Both lists have to be
    // read even if one is of no interest, or the next flag would be taken from the wrong place.
    if (readFlag(in)) {
        takeAttack(in);
        takeWeapons(in);
        takeWeapons(in);
    }
    if (readFlag(in)) takeItems(in);
    takeExtra(in);
    screens().updatePlayerAttribute();
    screens().UpdateItemToPackage();
    return true;
}

void takePurchase(CInputStream& in) {
    switch (static_cast<Purchase>(read<int32_t>(in))) {
        case Purchase::Item:
            // The item or weapon is taken in before the success popup opens. Its argument is 0 for
            // an item and 1 for a weapon.
            takeItem(in);
            screens().popupShopSuc(0);
            break;
        case Purchase::Weapon:
            screens().changePopupWeaponData(read<RoleWeaponData_NET>(in));
            if (readFlag(in)) takeWeapons(in);
            screens().popupShopSuc(1);
            break;
    }
}

}  // namespace

void pt_ROLE_GetItem_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->set_role_ItemData_NET(keyedBy(&RoleItemData_NET::itemId, readList<RoleItemData_NET>(in)));
    screens().loadingNextStep();
}

void pt_ROLE_UseItem_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // takeUse() stops just before the closing text, so the text can be read only when it returned
    // true.
    if (takeUse(in)) screens().popupPrompt(read<std::string>(in));
}

void pt_ROLE_UseItemAll_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!takeUse(in)) return;
    // The item popup goes first, so that the scrolling prompt does not appear along with a count
    // that was lowered by only one.
    closeItemPopup();
    screens().popupPrompt(read<std::string>(in), PromptMode::Scrolling);
}

void pt_ROLE_ThrowItem_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    takeUsedItem(in);
    closeItemPopup();
}

void pt_ROLE_BuyItem_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    // Done ahead of the failure check, so a refused purchase closes the popup and the loading sign
    // as well.
    screens().closePopup();
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    session->set_play_RoleData_NET(read<RoleData_NET>(in));
    takePurchase(in);
    screens().updatePlayerRoleAttribute();
    screens().updateBlackShopData();
    // Only a VIP screen that has already been built is refreshed; this does not create one.
    if (Screen* vip = screens().built(ScreenId::Vip)) vip->updateData();
}

}  // namespace bxxl
