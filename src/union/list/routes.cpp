/*
 * Passes the war timetable and union news on to the list screen; the two union calls do nothing
 * when find returns no screen.
 */
#include "ui/layer_manage.h"
#include "union/list/union_list_layer.h"

namespace bxxl {

void LayerManage::updataGroupWarConfig() {
    obtain<UnionListLayer>(ScreenId::UnionList).updataGroupWarConfig();
}

void LayerManage::unionListSetData(const UnionItemSimpleData& summary) {
    if (auto* list = find<UnionListLayer>()) list->setData(summary);
}

void LayerManage::unionListDel(int32_t unionId) {
    if (auto* list = find<UnionListLayer>()) list->delData(unionId);
}

}  // namespace bxxl
