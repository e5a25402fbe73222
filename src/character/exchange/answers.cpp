/*
 * Takes the server's answers about exchanges: the rule list goes into the session, and the results
 * of an exchange go into the player's data and onto the screen. Both exchange answers first pass
 * refused(), then read their records in stream order, and end with showHoldings(). The weapon
 * exchange also gathers what was gained, which works only while the old totals are still stored.
 */
#include "character/catalog.h"
#include "character/gains_text.h"
#include "character/player_updates.h"
#include "engine/utf8.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// These answers may explain themselves at twice the usual length.
constexpr size_t LongestRefusal = 199;

// A zero byte means success and leaves the stream at the first record. Otherwise a text follows,
// which is shown after being cut to the limit.
bool refused(CInputStream& in) {
    screens().disMissLoading();
    if (read<int8_t>(in) == 0) return false;
    const auto text = read<std::string>(in);
    screens().popupPrompt(std::string(engine::cutUtf8(text, LongestRefusal)));
    return true;
}

// The list holds the items that were spent as well.
void takeChangedItems(CInputStream& in, GainsText& gains) {
    for (const auto& item : readList<RoleItemData_NET>(in)) {
        // Holding 5 and receiving a total of 8 counts as a gain of 3, while a total of 2 is an
        // item spent. The comparison has to precede the storing below.
        if (item.count > ownedItems(item.itemId)) gains.add(item);
        screens().addItemToPackage(item.itemId, item.count);
    }
}

void showHoldings() {
    screens().UpdateItemToPackage();
    // The exchange screen is redrawn only if it has been built.
    if (Screen* exchange = screens().built(ScreenId::Exchange)) exchange->updateData();
}

}  // namespace

void pt_DATA_GetExchangeRules_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Never, Failure::NonZero)) return;
    session->exchangeRules = readList<ExchangeRules_NET>(in);
}

void pt_ROLE_Exchange_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (refused(in)) return;
    takeRole(in);
    showHoldings();
}

void pt_ROLE_WEAPON_EXCHANGE_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (refused(in)) return;
    // Created before the role record is taken, since it notes the points and silver held until
    // then.
    GainsText gains;
    takeRoleAndAttack(in);
    gains.addMoney();
    takeSpentWeapons(in);
    takeWeapons(in, &gains);
    // Reading it moves the stream on to the item list.
    readList<RoleWeaponData_NET>(in);  // further weapon changes, of which this answer makes no use
    takeChangedItems(in, gains);
    if (!gains.empty()) screens().popupPrompt(gains.text());
    showHoldings();
}

}  // namespace bxxl
