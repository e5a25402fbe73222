/*
 * Lists the screens that can replace the main menu, and switches the game to one of them without
 * using its controls. Every change of screen passes through the main menu, so a screen is opened
 * from there whatever was shown before.
 */
#include "tests/support/tour.h"

#include <algorithm>
#include <array>

#include "app/screen_table.h"
#include "ui/layer_manage.h"

namespace bxxl {

std::vector<ScreenId> screensInGame() {
    using enum ScreenId;
    constexpr std::array others{Title, AddSchool, Loading, Section, Logopic, MainMenu, StatusBars, Ticker};
    std::vector<ScreenId> ids;
    for (const ScreenRow& row : screenTable()) {
        if (std::ranges::count(others, row.id) == 0) ids.push_back(row.id);
    }
    return ids;
}

void jumpTo(ScreenId id) {
    for (const int slot : screens().openPopups()) screens().closeSlot(static_cast<Slot>(slot));
    if (id == screens().currentScreen()) return;
    screens().SwitchLayerWithId(screens().currentScreen(), ScreenId::MainMenu);
    // MessageRig casts a raw byte to an id, so the value may be no screen at all; the game then
    // stays on the main menu, as it does for the excluded screens.
    if (std::ranges::count(screensInGame(), id) > 0) screens().SwitchLayerWithId(ScreenId::MainMenu, id);
}

}  // namespace bxxl
