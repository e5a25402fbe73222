#pragma once

#include "protocol/display/weapon_data.h"
#include "ui/view.h"

namespace bxxl {

// A weapon's card: its icon and counts, or while it is not usable, what unlocks it.
class NewGoodsShowData : public View {
public:
    static constexpr Size CardSize{108, 108};

    NewGoodsShowData(WeaponData weapon, Callback onTap);

    void init() override;

private:
    WeaponData weapon_;
    Callback onTap_;
};

}  // namespace bxxl
