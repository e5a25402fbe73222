#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>

#include "character/weapons/new_goods_data.h"
#include "ui/screen.h"

namespace bxxl {

class NewGoodsUpData;
class TabBar;
class WeaponShopBoxLayer;

// The weapon screen: a tab for each type of weapon, its column of cards, and the forge for the selected card.
class NewWeaponLayer : public Screen {
public:
    // The player's own weapons, or those that the current city sells.
    enum class Mode { Own, CityShop };

    explicit NewWeaponLayer(Mode mode = Mode::Own) : mode_(mode) {}

    void init() override;
    void UpdataGuide() override;
    // Shows a weapon's new counts, and the totals that they make.
    void changeData(const RoleWeaponData_NET& record);
    void changeAttackDefend();
    // Shows the result of a forging.
    void animationStart();
    // Fills the lists with the own weapons, the most forged first. Entering the screen lists them by code instead.
    void initOwnData();
    void menuReturnCallback();

protected:
    void onEnter() override;

private:
    // A type of weapon.
    struct Tab {
        std::shared_ptr<NewGoodsData> list;
        std::string selectedCode;
        bool placedCards = false;
    };

    std::optional<WeaponData> creatNewGoodsShowData(const std::string& code);
    std::vector<WeaponData> weaponsWhere(const std::function<bool(const WeaponData&)>& wanted);
    void addTab(const char* caption, size_t index);
    void updateOwnData();
    // Null for a weapon of no tab's type.
    NewGoodsData* listOf(const WeaponData& weapon) const;
    void initNpcData();
    void setData(const std::vector<WeaponData>& weapons);
    void setSelectLayer(size_t tab);
    void updateNewGoodsUp();

    Mode mode_;
    std::array<Tab, 3> tabs_;
    std::shared_ptr<TabBar> tabBar_;
    std::shared_ptr<View> forgeBackground_;
    std::shared_ptr<NewGoodsUpData> forge_;
    std::shared_ptr<WeaponShopBoxLayer> box_;
    std::shared_ptr<Label> attack_;
    std::shared_ptr<Label> defence_;
    std::set<std::string> unlocked_;
};

}  // namespace bxxl
