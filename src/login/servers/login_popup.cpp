#include "login/servers/login_popup.h"

#include "platform/java_bridge.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LoginPopup::init() {
    addPicture("Common/popup_bg_s.png", ScreenCenter);
    addLabel("请选择登陆方式", ScreenCenter + Point{0, 50}, {.size = 24});
    addTextButton("账号登陆", ScreenCenter + Point{-90, -40}, [this] {
        close();
        login();
    });
    addTextButton("快速登陆", ScreenCenter + Point{90, -40}, [this] {
        close();
        screens().showLoading();
        ndlogin(0);
    });
}

}  // namespace bxxl
