#pragma once

#include "protocol/display/weapon_data.h"
#include "ui/popup.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {

// Asks how many of a weapon a friend is to get, and sends them.
class GiveWeaponPopup : public DismissiblePopup {
public:
    GiveWeaponPopup(std::string friendName, WeaponData weapon, int32_t friendId);

    void init() override;

private:
    void menuGiveCallback();

    std::string friendName_;
    WeaponData weapon_;
    int32_t friendId_;
    std::shared_ptr<DTCursorTextField> count_;
};

}  // namespace bxxl
