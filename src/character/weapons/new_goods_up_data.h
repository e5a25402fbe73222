#pragma once

#include <optional>

#include "protocol/display/weapon_data.h"
#include "ui/view.h"

namespace bxxl {

struct WeaponStrength {
    int64_t attack = 0;
    int64_t defence = 0;

    bool operator==(const WeaponStrength&) const = default;
};

// A weapon's attack and defence at a forging level, in a slot counted from 1. Nothing for an unknown type.
std::optional<WeaponStrength> forgedStrength(const WeaponData& weapon, int32_t slot, int64_t level);

// The forging panel: a weapon as it is and one level on, the materials that takes, and the forge button.
class NewGoodsUpData : public View {
public:
    NewGoodsUpData(WeaponData weapon, WeaponUpData upgrade);

    void init() override;
    void animationStart();
    // Empty while the weapon is locked.
    Rect buttonBounds() const { return button_ ? button_->bounds() : Rect{}; }

private:
    void addColumn(float left, int64_t level);
    void addMaterials();
    void menuDuanzaoCallback();
    void animationHuohuaCallBack();
    void animationFinishCallBack();

    WeaponData weapon_;
    WeaponUpData upgrade_;
    std::shared_ptr<Sprite> hammerGlow_;
    std::shared_ptr<Sprite> finished_;
    std::shared_ptr<Button> button_;
};

// What lies behind the panel, also when there is nothing to forge.
void addForgeBackground(View& view);

}  // namespace bxxl
