/*
 * Puts up the popup with the list of unions and starts its loading. Entering asks for the first
 * page only; the answer handler passes the rows in through setData() and requests the later pages
 * itself.
 */
#include "union/founding/union_choose_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/founding/m_union_list_layer.h"

namespace bxxl {
namespace {

constexpr Color Wall{118, 116, 106};
constexpr uint8_t WallOpacity = 204;
constexpr int32_t PageSize = 20;

}  // namespace

// Static, because the answer handler calls it without needing a chooser. Starts count from 0, so
// the second full page begins at 20.
void unionChooseLayer::requestPage(int32_t start) {
    send(pt_Group_GetAll_REQ{.roleId = g_Player.roleId, .start = start, .count = PageSize});
}

void unionChooseLayer::init() {
    add<engine::ColorLayer>(Wall, WallOpacity);
    addBox("Union/kuang.png");
    list_ = add<mUnionListLayer>();
    addButton(Pictures::close(), {649, 564}, [] { screens().unionToScene(); }, {.anchor = Anchor::BottomLeft});
    addButton({"Union/create_normal.png", "Union/create_select.png"}, {387, 0}, [] { screens().popUnionCreatLayer(); },
              {.anchor = Anchor::BottomLeft});
}

// The rows stay from the last visit; the answers add the unions that are new.
void unionChooseLayer::onEnter() {
    requestPage(0);
    screens().removeShieldinglayer();
}

void unionChooseLayer::setData(const UnionItemSimpleData& summary) {
    list_->setData(summary);
}

}  // namespace bxxl
