#include "character/gifts/give_weapon_layer.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "engine/texture.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t GiftGrade = 1;
constexpr size_t Columns = 5;
constexpr Size Cell{184, 180};
constexpr int OverBottomBar = 6;

void showWithPulse(Label& label, int32_t value) {
    label.setText(std::to_string(value));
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
    addLabel("提示:侠友之间可以赠送武器，只能赠送基础蓝装装备，赠送的武器不能转送。", {480, 520},
             {.size = 18, .color = Colors::Yellow});
    cards_ = add<MyRectLayer>(Rect{20, 76, 920, 424});
    cards_->setColumns(Columns, Cell.width);
    initData();
    showCards();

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
    for (const auto& [code, record] : session().weapons) {
        const auto weapon = findWeapon(record);
        if (weapon && weapon->owned != 0 && weapon->grade == GiftGrade) weapons_.push_back(*weapon);
    }
    std::ranges::stable_sort(weapons_, WeaponOrder);
}

void GiveWeaponLayer::showCards() {
    cards_->setRows(weapons_.size(), Cell.height,
                    [this](View& cell, size_t index) { buildCard(cell, weapons_[index]); });
}

void GiveWeaponLayer::buildCard(View& cell, const WeaponData& weapon) {
    constexpr Rect card{27, 40, 130, 130};
    const double middle = card.center().x;
    cell.addPanel(weapon.usable ? "Weapon/zhuangbei_bg.png" : "Weapon/zhuangbei_bg_lock.png", card);
    if (weapon.usable) {
        cell.addPicture(weapon.iconPath, card.center() - Point{0, 8}, {.stretch = {90, 90}});
        cell.addLabel(fmt::sprintf("%s:x%d", "已装备", weapon.equipped), {middle, 154}, {.size = 18, .outlined = true});
        cell.addLabel(fmt::sprintf("%s x%d", weapon.name, weapon.owned), {middle, 22}, {.maxWidth = Cell.width});
    } else {
        cell.addLabel(fmt::sprintf("战斗力%d解锁", weapon.unlockThreshold), card.center(),
                      {.size = 18, .color = Colors::Red, .maxWidth = card.width, .outlined = true});
        cell.addLabel(weapon.name, {middle, 22}, {.maxWidth = Cell.width});
    }
    cell.addTapArea({card.x, 0, card.width, card.top()},
                    [this, weapon] { screens().popupGiveWeapon(friendName_, weapon, friendId_); });
}

void GiveWeaponLayer::onWeaponChanged(const RoleWeaponData_NET& weapon) {
    const auto card = std::ranges::find(weapons_, weapon.weaponCode, &WeaponData::code);
    if (card != weapons_.end()) {
        *card = findWeapon(weapon).value_or(*card);
        showCards();
    }
    changeAttackDefend();
}

void GiveWeaponLayer::changeAttackDefend() {
    showWithPulse(*attack_, g_Player.attack);
    showWithPulse(*defence_, g_Player.defend);
}

}  // namespace bxxl
