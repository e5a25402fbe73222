/*
 * Holds the player panel in an area that can be dragged, and passes change notices on to it. A
 * change of partner also sets the drag range anew, because the partner block alone makes the panel
 * worth lifting.
 */
#include "character/info/player_info_layer.h"

#include "character/info/points_guide.h"
#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {

void PlayerInfoLayer::init() {
    addPicture("Common/shop_bg_1.png", {0, ScreenSize.height}, {.anchor = Anchor::TopLeft});
    addLabel("个人信息", {480, 607}, {.size = 32});
    // The panel is dragged up and down to show the partner block under it.
    scroll_ = add<MyRectLayer>(Rect{{0, 0}, ScreenSize});
    panel_ = scroll_->content().addAt<PlayerInfo>({0, -ScreenSize.height});
    addButton(Pictures::close(), {927, 607}, [this] { menuReturnCallback(); });
}

void PlayerInfoLayer::onEnter() {
    Popup::onEnter();
    scroll_->scrollTo(0);
}

void PlayerInfoLayer::onPartnerChanged() {
    panel_->updataxialvinfo();
    scroll_->SetTotalHeight(ScreenSize.height + panel_->reach());
}

void PlayerInfoLayer::onPlayerChanged() {
    // Can be skipped while the layer is not running, since the panel's onEnter() redraws the
    // values.
    if (isRunning()) panel_->updata();
}

void PlayerInfoLayer::menuReturnCallback() {
    // The points popup put up a shielding layer for this step.
    if (g_Player.guideStep == PointsStep::LeaveScreen) screens().removeShieldinglayer();
    screens().InfoToScene();
}

}  // namespace bxxl
