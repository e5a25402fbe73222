#include "login/account/login_infor_set_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// Until it is first opened, the panel is kept like a screen, under the number of its slot.
constexpr auto BuiltAhead = static_cast<ScreenId>(Slot::LoginInfo);

}  // namespace

void LayerManage::InitpopupLoginInfoSet() {
    obtain<LoginInforSetLayer>(BuiltAhead);
}

void LayerManage::popupLoginInfoSet() {
    if (popupAt(Slot::LoginInfo)) return;
    auto panel = std::static_pointer_cast<Screen>(obtain<LoginInforSetLayer>(BuiltAhead).shared_from_this());
    release(BuiltAhead);
    place(Slot::LoginInfo, std::move(panel));
}

void LayerManage::colseLoginInfoSet() {
    release(BuiltAhead);
    closeSlot(Slot::LoginInfo);
}

}  // namespace bxxl
