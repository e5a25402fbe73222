/*
 * Shows the weapons in three tabs, either the player's own or those sold in the current city, with
 * the forging panel of the selected card. init builds the empty frame and onEnter fills it, picks
 * the first tab and sets the guide. Later changes arrive through changeData and animationStart.
 * Whatever alters the selection or the cards on show ends in updateNewGoodsUp, which replaces the
 * panel.
 */
#include "character/weapons/new_weapon_layer.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "character/weapons/new_goods_show_data.h"
#include "character/weapons/new_goods_up_data.h"
#include "character/weapons/weapon_shop_box_layer.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {
namespace {

// Four cards tall, 456 units, so the top lies at 517 and the first card's corner at 517 - 114 =
// 403.
constexpr Rect CardColumn{114, 61, NewGoodsData::Pitch, 4 * NewGoodsData::Pitch};
constexpr Rect FirstCard{{CardColumn.x, CardColumn.top() - NewGoodsData::Pitch}, NewGoodsShowData::CardSize};

// Every redraw pops the figure, changed or not.
void showTotal(Label& label, int32_t total) {
    label.setText(std::to_string(total));
    // An earlier pop may still be running and would pull the scale against the new one.
    label.stopAllActions();
    label.setScale(2);
    label.runAction(act::scaleTo(0.1f, 1));
}

}  // namespace

// Here it is fighting power that unlocks a weapon, and a card once unlocked stays so while the screen lives, even when
// the fighting power falls again.
std::optional<WeaponData> NewWeaponLayer::creatNewGoodsShowData(const std::string& code) {
    auto weapon = findWeapon(code);
    if (!weapon) return weapon;
    weapon->usable = unlocked_.contains(code) || g_Player.sword >= weapon->unlockThreshold;
    // Remembered by code, so with a threshold of 500 a weapon unlocked at 520 stays usable when
    // the power drops to 480.
    if (weapon->usable) unlocked_.insert(code);
    return weapon;
}

// In the order of their codes.
std::vector<WeaponData> NewWeaponLayer::weaponsWhere(const std::function<bool(const WeaponData&)>& wanted) {
    std::vector<WeaponData> weapons;
    for (const auto& [code, row] : session().weaponTable) {
        if (auto weapon = creatNewGoodsShowData(code); wanted(*weapon)) weapons.push_back(std::move(*weapon));
    }
    return weapons;
}

void NewWeaponLayer::init() {
    addPicture("Common/shop_bg_2.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    forgeBackground_ = addGroup();
    addForgeBackground(*forgeBackground_);
    tabBar_ = add<TabBar>([this](size_t tab) { setSelectLayer(tab); });
    for (size_t index = 0; const char* caption : {"攻\n击", "防\n御", "神\n兽"}) addTab(caption, index++);
    // The box belongs to the city shop; elsewhere box_ is not set here, and initNpcData relies on
    // it.
    if (mode_ == Mode::CityShop) box_ = addAt<WeaponShopBoxLayer>({248, 460});
    attack_ = addLabel({}, {195, 40});
    defence_ = addLabel({}, {195 + 145, 40});
}

void NewWeaponLayer::addTab(const char* caption, size_t index) {
    // The tabs go downwards, 104 apart: 439, 335, 231.
    tabBar_->addTab({"Business/shengyi_normal.png", "Business/shengyi_selected.png"}, {9, 439 - 104.0 * index},
                    {.caption = caption, .anchor = Anchor::BottomLeft});
    // The player's own list drops a weapon that is sold out, while a shop goes on offering it.
    const auto soldOut = mode_ == Mode::Own ? NewGoodsData::SoldOut::Leaves : NewGoodsData::SoldOut::Stays;
    tabs_[index].list = add<NewGoodsData>(CardColumn, soldOut, [this, index](const WeaponData& weapon) {
        // Each tab remembers its own selection, so coming back to a tab finds the same card again.
        tabs_[index].selectedCode = weapon.code;
        updateNewGoodsUp();
    });
}

void NewWeaponLayer::onEnter() {
    // The cards come first, because selecting a tab picks a card from them. The guide comes last,
    // because it may need the bounds of the forge button that the selection creates.
    mode_ == Mode::Own ? updateOwnData() : initNpcData();
    tabBar_->mark(0);
    setSelectLayer(0);
    changeAttackDefend();
    UpdataGuide();
}

// A card keeps its place; a weapon that has none yet joins the end of its list, so what was gained since the last visit
// comes last. Every card shows its counts and lock as they are now, on whichever tab it lies.
void NewWeaponLayer::updateOwnData() {
    for (const auto& [code, row] : session().weaponTable) {
        const auto weapon = creatNewGoodsShowData(code);
        if (!weapon) continue;
        NewGoodsData* list = listOf(*weapon);
        if (!list) continue;
        if (list->card(code)) {
            // With 0 owned this removes the card, as the player's own lists are made with
            // SoldOut::Leaves.
            list->changeDate(*weapon);
        } else if (weapon->owned != 0) {
            list->addData(*weapon);
        }
    }
}

NewGoodsData* NewWeaponLayer::listOf(const WeaponData& weapon) const {
    // Keeps the index below within the tabs; callers have to reckon with null for other types.
    if (weapon.type < WeaponType::Attack || weapon.type > WeaponType::Beast) return nullptr;
    return tabs_[static_cast<size_t>(weapon.type - WeaponType::Attack)].list.get();
}

void NewWeaponLayer::initOwnData() {
    auto weapons = weaponsWhere([](const WeaponData& weapon) { return weapon.owned != 0; });
    for (WeaponData& weapon : weapons) weapon.grade = forgingLevel(weapon.code);
    // Stable, so weapons that WeaponOrder holds equal keep the order of their codes.
    std::ranges::stable_sort(weapons, WeaponOrder);
    setData(weapons);
    if (isRunning()) updateNewGoodsUp();
}

void NewWeaponLayer::initNpcData() {
    auto weapons = weaponsWhere([](const WeaponData& weapon) { return weapon.place == g_Player.currentMap; });
    std::ranges::stable_sort(weapons, WeaponOrder);
    setData(weapons);
    box_->updataData(g_Player.currentMap);
}

void NewWeaponLayer::setData(const std::vector<WeaponData>& weapons) {
    // The type goes up by one with each tab, starting at Attack. This must agree with listOf,
    // which finds a weapon's tab by the same distance from Attack.
    for (int32_t type = WeaponType::Attack; const Tab& tab : tabs_) {
        std::vector<WeaponData> cards;
        std::ranges::copy_if(weapons, std::back_inserter(cards), [=](const auto& card) { return card.type == type; });
        tab.list->setData(std::move(cards));
        ++type;
    }
}

void NewWeaponLayer::changeData(const RoleWeaponData_NET& record) {
    // Only the code is taken from the record; counts and lock are looked up. It runs before the
    // isRunning check, so an unlocking is remembered even while the screen is not running.
    const auto weapon = creatNewGoodsShowData(record.weaponCode);
    NewGoodsData* list = weapon ? listOf(*weapon) : nullptr;
    if (!isRunning() || !list) return;
    if (list->card(weapon->code)) {
        // A weapon without a card gets one just among the player's own; a shop's selection does
        // not grow through a purchase.
        list->changeDate(*weapon);
    } else if (weapon->owned != 0 && mode_ == Mode::Own) {
        list->addData(*weapon);
    }
    // A change on a hidden tab leaves the panel alone, since it belongs to the tab on show.
    if (list == tabs_[tabBar_->selected()].list.get()) updateNewGoodsUp();
}

void NewWeaponLayer::changeAttackDefend() {
    showTotal(*attack_, g_Player.attack);
    showTotal(*defence_, g_Player.defend);
}

void NewWeaponLayer::setSelectLayer(size_t tab) {
    for (size_t index = 0; index < tabs_.size(); ++index) tabs_[index].list->setVisible(index == tab);
    // The panel follows the tab bar's own selection and not the argument, which is why onEnter
    // marks tab 0 before it calls here.
    updateNewGoodsUp();
}

// The old panel always goes: its button would forge another weapon than the selected one.
void NewWeaponLayer::updateNewGoodsUp() {
    // forge_ is emptied in the same step, so it stays null if one of the checks below finds
    // nothing to forge.
    if (forge_) std::exchange(forge_, nullptr)->removeFromParent();
    auto& [list, selectedCode, placedCards] = tabs_[tabBar_->selected()];
    // The forge's background comes with the first cards that a tab shows, and stays with the tab.
    placedCards = placedCards || !list->cards().empty();
    forgeBackground_->setVisible(placedCards);
    if (list->cards().empty()) return;
    // Covers the first visit, when no code is chosen yet, as well as a selected weapon whose card
    // has gone.
    if (!list->card(selectedCode)) selectedCode = list->cards().front().code;
    list->mark(selectedCode);

    const WeaponData& weapon = *list->card(selectedCode);
    // listIndex counts from 0 and the slot from 1, so the third card asks for slot 3. The slot
    // therefore depends on the card's present place in the list.
    const auto upgrade = findWeaponUp(weapon.listIndex + 1, forgingLevel(weapon.code));
    // A shop also lists weapons the player has no record of; those get a card but no panel.
    if (upgrade && session().weapons.contains(weapon.code)) forge_ = add<NewGoodsUpData>(weapon, *upgrade);
}

void NewWeaponLayer::animationStart() {
    if (!isRunning()) return;
    // The panel is rebuilt before the animation starts, since a rebuild afterwards would take the
    // running effects away with the old panel.
    updateNewGoodsUp();
    if (forge_) forge_->animationStart();
}

void NewWeaponLayer::UpdataGuide() {
    // The old mask goes in any case, so a step without one of its own leaves the screen free.
    screens().removeShieldinglayer();
    switch (g_Player.guideStep) {
        case 37:
        case 39: return screens().addShieldinglayer({});
        case 38:
            // Without the button a mask would hold the player for good.
            if (forge_ && !forge_->buttonBounds().empty()) screens().addShieldinglayer(forge_->buttonBounds());
            return;
        // A fixed place and not a lookup: the mask marks the top of the card column, whichever
        // weapon lies there.
        case 100: return screens().addShieldinglayer(FirstCard);
        case 101: return screens().addShieldinglayer(CloseButtonHole);
        default: return;
    }
}

void NewWeaponLayer::menuReturnCallback() {
    // In the other mode this does nothing.
    if (mode_ == Mode::Own) screens().weaponToScene();
}

}  // namespace bxxl
