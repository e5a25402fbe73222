#include "pastimes/puppet/puppet_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::updataPuppetdata() {
    if (auto* screen = find<PuppetLayer>()) screen->updatePuppetlist();
}

}  // namespace bxxl
