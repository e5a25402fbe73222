#include "character/info/player_info_layer.h"

#include "character/info/points_guide.h"
#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {

void PlayerInfoLayer::init() {
    addPicture("Common/shop_bg_1.png", {0, ScreenSize.height}, {.anchor = Anchor::TopLeft});
    addLabel("个人信息", {480, 607}, {.size = 32});
    panel_ = add<PlayerInfo>();
    addButton(Pictures::close(), {927, 607}, [this] { menuReturnCallback(); });
}

void PlayerInfoLayer::onPlayerChanged() {
    if (isRunning()) panel_->updata();
}

void PlayerInfoLayer::menuReturnCallback() {
    if (g_Player.guideStep == PointsStep::LeaveScreen) screens().removeShieldinglayer();
    screens().InfoToScene();
}

}  // namespace bxxl
