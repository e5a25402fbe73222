/*
 * Gives the screens behind the overview their backdrop, way back and row separator, and hides the
 * status bars on entry.
 */
#include "union/hub_page.h"

#include "ui/layer_manage.h"
#include "ui/widgets/separator.h"

namespace bxxl {

void HubPage::buildFrame(Callback onReturn) {
    addBackdrop("Common/bg.png");
    LayerManage::backBtn(*this, std::move(onReturn));
}

void HubPage::onEnter() {
    screens().hideStatusBars();
}

void addRule(View& row) {
    addSeparator(row, {30, 0}, 900);
}

}  // namespace bxxl
