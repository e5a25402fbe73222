#include "union/hub_page.h"

#include "ui/layer_manage.h"

namespace bxxl {

void HubPage::buildFrame(Callback onReturn) {
    addBackdrop("Common/bg.png");
    LayerManage::backBtn(*this, std::move(onReturn));
}

void HubPage::onEnter() {
    screens().hideStatusBars();
}

void addRule(View& row) {
    row.addAt<engine::ColorLayer>({30, 0}, Color{155, 78, 0}, uint8_t{255}, Size{900, 1});
}

}  // namespace bxxl
