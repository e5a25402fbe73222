/*
 * Passes the code on to the ladder screen, if one is found.
 */
#include "social/ladder/local_ring_list_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::UpdataLocalRingList(int code) {
    if (auto* ladder = find<LocalRingListLayer>()) ladder->initData(code);
}

}  // namespace bxxl
