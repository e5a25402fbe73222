/*
 * Shows the player's weapons that can be given to a friend, with attack and defence in the bottom
 * bar. Tapping a card opens the gift popup with the weapon and the friend's name and id.
 * initData() fills the cards from the session, and changeData() later updates a single card and
 * the two values.
 */
#include "character/gifts/give_weapon_layer.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "engine/texture.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t GiftGrade = 1;
constexpr int OverBottomBar = 6;

void showWithPulse(Label& label, int32_t value) {
    label.setText(std::to_string(value));
    // The number jumps to double size and shrinks back within 0.1 seconds, which draws the eye to
    // a change.
    label.setScale(2);
    label.runAction(act::scaleTo(0.1f, 1));
}

}  // namespace

GiveWeaponLayer::~GiveWeaponLayer() {
    LayerManage::LayerremoveTexture(ScreenId::GiveWeapon);
    engine::textures().removeUnused();
}

void GiveWeaponLayer::init() {
    addBackdrop("Common/bg.png");
    addLabel("提示:侠友之间可以赠送武器，只能赠送基础蓝装装备，赠送的武器不能转送。", {480, 595},
             {.size = 18, .color = Colors::Yellow, .box = {420, 80}, .z = 3});
    // The friend's name and id are read when a card is tapped, so they must be set by then but not
    // before init().
    cards_ = add<NewGoodsData>(Rect{24, 80, 912, 402}, NewGoodsData::SoldOut::Stays, [this](const WeaponData& weapon) {
        screens().popupGiveWeapon(friendName_, weapon, friendId_);
    });
    initData();

    LayerManage::backBtn(*this, [] { screens().GiveWeaponToScene(); });
    addPicture("PlayerInfo/icon_5.png", {170, 40}, {.z = OverBottomBar});
    addPicture("PlayerInfo/icon_6.png", {310, 40}, {.z = OverBottomBar});
    attack_ = addLabel({}, {195, 40}, {.anchor = Anchor::Left, .z = OverBottomBar});
    defence_ = addLabel({}, {340, 40}, {.anchor = Anchor::Left, .z = OverBottomBar});
}

void GiveWeaponLayer::setLayerinformation(std::string friendName, int32_t friendId) {
    friendName_ = std::move(friendName);
    friendId_ = friendId;
}

void GiveWeaponLayer::onEnter() {
    changeAttackDefend();
}

void GiveWeaponLayer::initData() {
    std::vector<WeaponData> gifts;
    for (const auto& [code, record] : session().weapons) {
        const auto weapon = findWeapon(record);
        // Records that the catalog cannot resolve are passed over, as are weapons with none left
        // or of another grade.
        if (weapon && weapon->owned != 0 && weapon->grade == GiftGrade) gifts.push_back(*weapon);
    }
    // A stable sort, so weapons that rank equal keep the order of the session's table.
    std::ranges::stable_sort(gifts, WeaponOrder);
    cards_->setData(std::move(gifts));
}

void GiveWeaponLayer::changeData(const RoleWeaponData_NET& record) {
    // An unknown weapon changes no card, but attack and defence are refreshed all the same.
    if (const auto weapon = findWeapon(record)) cards_->changeDate(*weapon);
    changeAttackDefend();
}

// The labels are created in init(), which must have run before this.
void GiveWeaponLayer::changeAttackDefend() {
    showWithPulse(*attack_, g_Player.attack);
    showWithPulse(*defence_, g_Player.defend);
}

}  // namespace bxxl
