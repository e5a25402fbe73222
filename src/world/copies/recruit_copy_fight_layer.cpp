/*
 * Builds the fixed scenery of the gate keepers' screen and leaves the changing parts to two
 * children: a group for the player and the panel for keeper and taxes. Each entry redraws the
 * player and requests the gate records; the answer reaches the panel from outside, through
 * panel().
 */
#include "world/copies/recruit_copy_fight_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/copies/gate_layout.h"

namespace bxxl {

void RecruitCopyFightLayer::init() {
    addBackdrop("Common/bg.png");
    addPicture("Common/shop_bg_2.png", {ScreenCenter.x, 0}, {.anchor = Anchor::Bottom});
    addPicture("Common/chuangguan_bg.png", {ScreenCenter.x, 27}, {.anchor = Anchor::Bottom});
    addPicture("Common/touxiang_bg.png", gates::PlayerFrame);
    addPicture("Common/touxiang_bg.png", gates::KeeperFrame);
    addPicture("Common/arrow_left.png", {39, 82});
    addPicture("Common/arrow_right.png", {930, 82});
    for (int32_t map = PlayerAttribute::FirstMap; map <= PlayerAttribute::LastMap; ++map) {
        // The empty slots are placed with taxSlot, as the panel's markers are, so the two must go
        // on sharing it.
        addPicture("Common/jineng_bg.png", gates::taxSlot(map));
    }
    addLabel("击败守关人可每天从该关卡获得税收", {ScreenCenter.x, 500},
             {.size = 22,
              .color = Colors::Yellow,
              .box = {520, 40},
              .align = Align::Center,
              .vAlign = VAlign::Center,
              .z = 3});
    player_ = addGroup();
    panel_ = add<RecruitCopyDataLayer>();
}

void RecruitCopyFightLayer::onEnter() {
    onPlayerChanged();
    send(pt_ROLE_GetCarbonGate_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void RecruitCopyFightLayer::onPlayerChanged() {
    // The fighter has a group of its own, so clearing it leaves the scenery and the panel in
    // place.
    player_->removeAllChildren();
    gates::addFighter(*player_, gates::PlayerFrame,
                      {g_Player.headPath, g_Player.nickname, g_Player.attack, g_Player.defend});
}

}  // namespace bxxl
