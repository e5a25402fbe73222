/*
 * Raises the guide step before the bubble opens, so repeating a call for the same step returns
 * false.
 */
#include "world/guide_steps.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {

bool passGuideStep(GuideStep step) {
    if (g_Player.guideStep != static_cast<int32_t>(step)) return false;
    ++g_Player.guideStep;
    screens().popupNewComerGuide();
    return true;
}

}  // namespace bxxl
