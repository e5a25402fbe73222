#include "union/founding/m_union_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/display/union_data.h"
#include "union/union_texts.h"

namespace bxxl {
namespace {

void menuShenqingCallback(int32_t unionId) {
    send(pt_Group_AddApplys_REQ{.roleId = g_Player.roleId, .unionId = unionId});
}

}  // namespace

mUnionListLayer::mUnionListLayer() : KeyedList({272, 73, 417, 491}, 135) {}

void mUnionListLayer::setData(const UnionItemSimpleData& summary) {
    View* row = addRowFor(summary.unionId);
    if (!row) return;
    const TextStyle line{.size = 22, .anchor = Anchor::Left, .maxWidth = 210};
    const float width = row->addPicture("arena/bh8_bg.png", {1, 0}, {.anchor = Anchor::BottomLeft})->size().width;
    row->addLabel(summary.name, {width / 2, 108}, {.size = 24, .maxWidth = width - 40});
    row->addLabel("帮主:" + summary.leaderName, {22, 68}, line);
    row->addLabel(fmt::sprintf("等级:%d", summary.level), {296, 68}, line);
    row->addLabel(bonusLine(summary.bonus), {22, 30}, line);
    row->addButton({"Common/shenqing_normal.png", "Common/shenqing_select.png"}, {344, 30},
                   [id = summary.unionId] { menuShenqingCallback(id); });
}

}  // namespace bxxl
