#include "social/player_list/head_button.h"

#include "social/detail/view_player.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {

void addHeadButton(View& row, Rect area, int32_t roleId, std::string_view headKey) {
    const auto head = row.addAt<HeadPicture>(area.center(), area.width, roleId, headKey);
    row.addTapArea(area, [head, roleId] { viewPlayer(roleId, head->path()); });
}

}  // namespace bxxl
