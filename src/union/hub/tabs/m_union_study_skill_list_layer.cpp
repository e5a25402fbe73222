#include "union/hub/tabs/m_union_study_skill_list_layer.h"

#include "ui/widgets/head_picture.h"
#include "union/formations/new_un_skill_data_simple_data.h"

namespace bxxl {
namespace {

constexpr Size Cell{100, 100};

}  // namespace

mUnionStudySkillListLayer::mUnionStudySkillListLayer() : KeyedList({382, 34, 499, 290}, Cell.height) {
    setColumns(5, Cell.width);
}

void mUnionStudySkillListLayer::setData(const NewUnSkillDataSimpleData& member) {
    View* cell = addRowFor(member.index);
    if (!cell) return;
    cell->addPicture("arena/kuang2.png", Cell.center());
    cell->addPicture(member.headPath.empty() ? DefaultHead : member.headPath, Cell.center(), {.scale = 0.7f});
}

}  // namespace bxxl
