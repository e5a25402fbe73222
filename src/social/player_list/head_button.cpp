/*
 * Puts a player's head on a row together with the area that answers taps on it.
 */
#include "social/player_list/head_button.h"

#include "social/detail/view_player.h"
#include "ui/default_head.h"

namespace bxxl {

std::shared_ptr<HeadPicture> addHeadButton(View& row, Point center, float scale, int32_t roleId,
                                           const std::string& path) {
    const auto head = row.addAt<HeadPicture>(center, scale);
    head->showPath(path.empty() ? DefaultHead : path);
    // The path is read at the tap, so a picture shown later is the one passed on.
    row.addTapArea(headArea(center, scale), [head = head.get(), roleId] { viewPlayer(roleId, head->path()); });
    return head;
}

}  // namespace bxxl
