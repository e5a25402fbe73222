/*
 * Builds a box with two login buttons side by side; each closes the box first and then starts its
 * own way in.
 */
#include "login/servers/login_popup.h"

#include "platform/java_bridge.h"
#include "ui/layer_manage.h"

namespace bxxl {

namespace {

constexpr float TitleRise = 50;
constexpr float ButtonsBelowTitle = 0.35f;  // of the box's height
constexpr float ButtonSpread = 90;

}  // namespace

void LoginPopup::init() {
    const auto box = addPicture("Common/popup_bg_s.png", ScreenCenter);
    const Point title = ScreenCenter + Point{0, TitleRise};
    addLabel("请选择登陆方式", title, {.size = 24});
    // Measured down from the title: a box 200 high puts the buttons 70 below it, 20 under the
    // screen's middle.
    const float buttonsY = title.y - ButtonsBelowTitle * box->size().height;
    addTextButton("账号登陆", {ScreenCenter.x - ButtonSpread, buttonsY}, [this] {
        close();
        login();
    });
    addTextButton("快速登陆", {ScreenCenter.x + ButtonSpread, buttonsY}, [this] {
        close();
        screens().showLoading();
        ndlogin(0);
    });
}

}  // namespace bxxl
