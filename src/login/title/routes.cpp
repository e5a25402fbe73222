/*
 * Passes calls made on LayerManage to the title screen, and does nothing when that screen is not
 * found.
 */
#include "login/title/activity_result_layer.h"
#include "login/title/login_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::updateGonggao(const std::string& first, const std::string& second, const std::string& third) {
    auto* title = find<LoginLayer>();
    // A notice also needs the title to be the current screen, so one that comes late is dropped.
    if (title && currentScreen() == ScreenId::Title) title->updateGonggao(first, second, third);
}

void LayerManage::startloginBtn() {
    if (auto* title = find<LoginLayer>()) title->openEntryBtn();
}

void LayerManage::closeLoginBtn() {
    if (auto* title = find<LoginLayer>()) title->closeEntryBtn();
}

void LayerManage::showActivityResult(const std::string& text, int flag) {
    ActivityResultLayer::showActivityResultLayer(text, flag);
}

}  // namespace bxxl
