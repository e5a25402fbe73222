/*
 * Draws a fighter's picture, name, attack and defence at offsets from the centre of a portrait
 * frame, so one point places the whole group.
 */
#include "world/copies/gate_layout.h"

#include "ui/default_head.h"

namespace bxxl::gates {

void addFighter(View& view, Point frame, const Fighter& fighter) {
    view.addPicture(fighter.picture.empty() ? DefaultHead : fighter.picture, frame + Point{0, 20}, {.z = 1});
    const Point name = frame + Point{0, 20 - 92};
    view.addLabel(fighter.name, name, {.size = 22, .box = {160, 40}, .align = Align::Center, .z = 3});

    const TextStyle style{.size = 22, .anchor = Anchor::Left, .z = 2};
    // For the frame at (283, 323) the name is at y 251, the attack at (97, 361) and the defence 25
    // lower.
    const Point attack{frame.x - 186, name.y + 110};
    view.addLabel(fmt::sprintf("%s:%d", "攻", fighter.attack), attack, style);
    view.addLabel(fmt::sprintf("%s:%d", "防", fighter.defence), attack - Point{0, 25}, style);
}

}  // namespace bxxl::gates
