#include "pastimes/puppet/puppet_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::updataPuppetdata() {
    // The answer may come before the screen is first shown.
    if (auto* screen = dynamic_cast<PuppetLayer*>(obtain(ScreenId::Puppet))) screen->updatePuppetlist();
}

}  // namespace bxxl
