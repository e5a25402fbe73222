/*
 * Lists union members in rows 50 high, one to a role id, each drawn as four labels along the
 * middle of its background.
 */
#include "union/hub/tabs/m_union_member_list_layer.h"

#include "protocol/display/union_data.h"
#include "union/union_texts.h"

namespace bxxl {

mUnionMemberListLayer::mUnionMemberListLayer() : KeyedList({382, 34, 499, 411}, 50) {}

void mUnionMemberListLayer::setData(const UnionMemberData& member) {
    // A second record with the same roleId is dropped, so a changed post or contribution shows
    // only after removeAllRows().
    if (View* row = addRowFor(member.roleId)) row->add<mUnionMemberItemLayer>(member);
}

mUnionMemberItemLayer::mUnionMemberItemLayer(const UnionMemberData& member) {
    const float middle = addPicture("arena/ling_bg1.png", {0, 0}, {.anchor = Anchor::BottomLeft})->size().height / 2;
    const TextStyle column{.anchor = Anchor::Left, .maxWidth = 120};
    addLabel(member.name, {0, middle}, column);
    addLabel(postName(member.post), {140, middle}, column);
    addLabel(std::to_string(member.contribution), {257, middle}, column);
    addLabel(member.lastLogin, {370, middle}, column);
}

}  // namespace bxxl
