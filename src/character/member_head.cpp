/*
 * Puts a head picture in the centre of an area and makes the whole area tappable.
 */
#include "character/member_head.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

std::shared_ptr<HeadPicture> addMemberHead(View& view, Rect area, int32_t roleId, std::string_view headKey,
                                           Callback toDetail, HeadTarget target) {
    auto head = view.addAt<HeadPicture>(area.center(), area.width, roleId, headKey, target);
    view.addTapArea(area, [head, roleId, toDetail = std::move(toDetail)] {
        if (roleId == g_Player.roleId) return;
        send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
        toDetail();
        // The detail screen is looked up after toDetail(), so one that this call builds is found
        // too. The lambda shares ownership of the head, so its path is read at the moment of the
        // tap.
        if (Screen* detail = screens().built(ScreenId::FriendInfo)) detail->setHeadPath(head->path());
    });
    return head;
}

}  // namespace bxxl
