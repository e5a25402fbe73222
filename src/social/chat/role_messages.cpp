/*
 * Takes in the server's notice that something has happened to the player. The handler reads the
 * record, raises the unread count of the first tab, passes the message on to the message centre
 * and then lets followUp react to its type. The notice itself changes none of the player's values
 * here; followUp requests the data concerned instead.
 */
#include "character/player_attribute.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/pastime_requests.h"
#include "protocol/role_requests.h"
#include "protocol/shop_requests.h"
#include "protocol/social_requests.h"
#include "social/chat/message_broad_layer.h"
#include "social/chat/message_layer.h"
#include "social/gm/gm_question.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// The types whose meaning the client knows; of the others it knows only what they change.
enum Type : int32_t {
    BusinessChanged = 2,
    BathSeatLost = 5,
    UnionDissolved = 12,
    ExpelledFromUnion = 13,
    GmAnswered = 14,
    UnionNotice = 16,
    UnionNoticeWithGain = 17,
    ItemsReceived = 21,
    VipChanged = 30,
};

// The comma fold sends from left to right, so type 15 asks for the weapon before the role detail.
// Each request type must have a roleId field.
template <class... Requests>
void askFor() {
    (send(Requests{.roleId = g_Player.roleId}), ...);
}

// Fetches what the event has changed.
void followUp(int32_t type) {
    switch (type) {
        // clang-format off
        case 1: case 4: case 7: case 10: case UnionNoticeWithGain: return askFor<pt_ROLE_GetRoleDetail_REQ>();
        case 15: case 18: case 22: case 29: return askFor<pt_ROLE_GetWeapon_REQ, pt_ROLE_GetRoleDetail_REQ>();
        // clang-format on
        case BusinessChanged: return askFor<pt_ROLE_GetBusiness_REQ>();
        case BathSeatLost: askFor<pt_ROLE_GetAdditive_REQ>(); return screens().delBathRoomHelp();
        case UnionDissolved: return screens().dissolveUnion();
        case ExpelledFromUnion: return screens().expelFromUnion();
        case GmAnswered: screens().setMainMenuBlinkByTag(GmButtonTag); return askFor<pt_ROLE_GetOnlineHelp_REQ>();
        case ItemsReceived: return askFor<pt_ROLE_GetRoleDetail_REQ, pt_ROLE_GetItem_REQ>();
        case VipChanged: return askFor<pt_ROLE_GetRoleVip_REQ>();
        // Type 16 lands here too: the handler puts its text on the main menu, and nothing has to
        // be fetched.
        default: return;
    }
}

}  // namespace

void pt_ROLE_RoleMessage_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always, Failure::Negative)) return;
    // The stream has no field names, so this order must match the sender's: type comes between
    // text1 and text2.
    RoleMessageData message;
    in >> message.messageId >> message.ownerId >> message.otherId >> message.headKey >> message.text1 >> message.type >>
        message.text2 >> message.text3 >> message.text5;
    auto* centre = MessageLayer::getInterface();
    // Unless both layers exist the notice is dropped whole, without a count, a stored message or a
    // follow-up request.
    if (!centre || !screens().find<MessageBroadLayer>()) return;
    centre->addChatCount(MessageTab::RoleMessages, 1);
    screens().updateMessageChat(message);
    if (message.type == UnionNotice || message.type == UnionNoticeWithGain) {
        screens().setUnionMsgToMainMenu(message.text3, message.type);
    }
    followUp(message.type);
}

}  // namespace bxxl
