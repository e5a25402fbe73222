#include "union/hub/tabs/m_union_study_skill_list_layer.h"

#include "ui/widgets/head_picture.h"
#include "union/formations/new_un_skill_data_simple_data.h"

namespace bxxl {
namespace {

constexpr Size Cell{100, 100};
constexpr Rect Window{382, 34, 499, 290};
constexpr int PerLine = 5;

// Cell i counts from 1 in a grid of five to a line, so the first line holds four, from x 481.
Point cellOrigin(int index) {
    const int place = index + 1;
    const float x = place % PerLine != 0 ? 381 + Cell.width * static_cast<float>(place % PerLine) : 381;
    return {x, 230 - Cell.height * static_cast<float>(place / PerLine)};
}

float heightOf(int cells) {
    return cells % PerLine != 0 ? static_cast<float>(cells / PerLine) * Cell.height + Cell.height
                                : static_cast<float>(cells) * 20;
}

}  // namespace

mUnionStudySkillListLayer::mUnionStudySkillListLayer() : KeyedList(Window, Cell.height) {}

void mUnionStudySkillListLayer::setData(const NewUnSkillDataSimpleData& member) {
    if (!takeKey(member.index)) return;
    const int index = static_cast<int>(keyCount()) - 1;
    // The content's origin is the window's top-left corner.
    const Point top{Window.x, Window.y + Window.height};
    const auto cell = content().addGroup(cellOrigin(index) - top);
    SetTotalHeight(heightOf(index + 1));
    cell->addPicture("arena/kuang2.png", Cell.center());
    cell->addPicture(member.headPath.empty() ? DefaultHead : member.headPath, Cell.center(), {.scale = 0.7f});
}

}  // namespace bxxl
