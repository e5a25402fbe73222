/*
 * Lays out one text and one button for each entry of a fixed table, where a tap sends a request
 * naming the player's role and that entry's box.
 */
#include "social/tournament/get_reward_popup.h"

#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

struct Offer {
    int32_t box;
    const char* text;
    float y;  // of the text, from the middle of the screen
};

constexpr Offer Offers[] = {
    {1, "100摇摇点兑换天时宝箱", 106},
    {2, "200摇摇点兑换地利宝箱", 28},
    {3, "500摇摇点兑换人和宝箱", -50},
};

}  // namespace

void GetRewardPopup::init() {
    const float width = addPicture("Common/popup_bg_s.png", ScreenCenter)->size().width;
    for (const Offer& offer : Offers) {
        addLabel(offer.text, ScreenCenter + Point{0, offer.y}, {.box = {width, 0}, .align = Align::Center});
        const auto collect = [box = offer.box] {
            send(pt_ROLE_UseYYPoint2_REQ{.roleId = g_Player.roleId, .box = box});
        };
        constexpr int OverTheTexts = 5;
        // The button stands 32 below its text, so the first, with its text at 106, lies at 74. A
        // tap only sends the request and leaves the popup open.
        addTextButton("领取", ScreenCenter + Point{0, offer.y - 32}, collect, 0.8f)->setZOrder(OverTheTexts);
    }
}

}  // namespace bxxl
