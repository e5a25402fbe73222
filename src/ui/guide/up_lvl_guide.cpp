/*
 * Shows the new level beside the school's figure; a touch opens the attribute points and, in the
 * one guide step that waits for a level, carries the guide on.
 */
#include "ui/guide/up_lvl_guide.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"
#include "ui/picture_table.h"

namespace bxxl {
namespace {

constexpr int32_t FirstLevelUpStep = 32;

}  // namespace

void UpLvlGuide::init() {
    // Banner and number hang from this corner, so they move with the figure.
    const Point corner =
        addPicture(schoolPicture(g_Player.school), {350, 384}, {.stretch = SchoolFigureSize})->bounds().origin();
    addPicture("Guide/uplvl.png", corner - Point{20, 0}, {.anchor = Anchor::TopLeft, .scale = 1.5f});
    addLabel(std::to_string(g_Player.level), corner + Point{142, -32}, {.color = Colors::Green, .z = 2});
}

void UpLvlGuide::onTouchOutside() {
    close();
    screens().popupPoints();
    if (g_Player.guideStep != FirstLevelUpStep) {
        screens().levelUpPointPending = true;
        return;
    }
    // Step 32 becomes 33, which has its own bubble, so the mask is renewed before that is asked
    // for.
    ++g_Player.guideStep;
    screens().updateGuideOf(ScreenId::Mission);
    screens().popupNewComerGuide();
}

}  // namespace bxxl
