#pragma once

#include "protocol/display/weapon_data.h"
#include "ui/popup.h"

namespace bxxl {

// Announces a weapon that was composed or found in a box. Any touch closes it.
class NmgvPopup : public DismissiblePopup {
public:
    explicit NmgvPopup(WeaponData weapon) : weapon_(std::move(weapon)) {}

    void init() override;

private:
    WeaponData weapon_;
};

}  // namespace bxxl
