/*
 * Builds the tournament's edition title and a banner of two pictures with the title centred on
 * them, added last to stand on top.
 */
#include "social/tournament/arena_list_layer.h"

namespace bxxl {

std::string editionTitle(int32_t edition) {
    return fmt::sprintf("第%d届武林大会", edition);
}

ArenaListLayer::ArenaListLayer(const std::string& title) {
    constexpr Point place{369, 507};
    addPicture("arena/ling_bg1.png", place, {.scale = 1.19f});
    addPicture("arena/wulin_title_bg.png", place);
    addLabel(title, place, {.size = 24});
}

}  // namespace bxxl
