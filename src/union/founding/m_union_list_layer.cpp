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

mUnionListLayer::mUnionListLayer() : KeyedList({272, 73, 417, 491}, 135) {
    // Like the screens over the map, it is asked about a touch before the map beneath.
    enableTouch(TouchPriority::OverMap);
}

void mUnionListLayer::setData(const UnionItemSimpleData& summary) {
    View* row = addRowFor(summary.unionId);
    if (!row) return;
    // The row hangs from the window's top, which lies a little above the first row's top.
    auto& content = *row->addGroup({1, -4});
    // A long leader's name is shrunk before it reaches the level.
    const TextStyle line{.size = 22, .anchor = Anchor::Left, .maxWidth = 210};
    const float width = content.addPicture("arena/bh8_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft})->size().width;
    content.addLabel(summary.name, {width / 2, 110}, {.size = 24});
    content.addLabel("帮主:" + summary.leaderName, {22, 70}, line);
    content.addLabel(fmt::sprintf("等级:%d", summary.level), {240, 70}, {.size = 22, .anchor = Anchor::Left});
    content.addLabel(bonusLine(summary.bonus), {22, 40}, {.size = 22, .anchor = Anchor::Left});
    content.addButton({"Common/shenqing_normal.png", "Common/shenqing_select.png"}, {280, 14},
                      [id = summary.unionId] { menuShenqingCallback(id); }, {.anchor = Anchor::BottomLeft});
}

}  // namespace bxxl
