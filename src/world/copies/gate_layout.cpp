#include "world/copies/gate_layout.h"

#include "ui/widgets/head_picture.h"

namespace bxxl::gates {

void addFighter(View& view, Point frame, const Fighter& fighter) {
    view.addAt<HeadPicture>(frame + Point{0, 20}, 130.f)->showPath(fighter.picture);
    view.addLabel(fighter.name, frame - Point{0, 72}, {.size = 22, .maxWidth = 160});

    const float x = frame.x < ScreenCenter.x ? frame.x - 220 : frame.x + 105;
    const TextStyle style{.size = 22, .anchor = Anchor::Left, .maxWidth = 125, .outlined = true};
    view.addLabel(fmt::format("攻:{}", fighter.attack), {x, frame.y + 35}, style);
    view.addLabel(fmt::format("防:{}", fighter.defence), {x, frame.y + 5}, style);
}

}  // namespace bxxl::gates
