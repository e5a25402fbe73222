#include "tests/support/tour.h"

#include <fmt/format.h>

#include "tests/support/journey.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// The features' journeys reach screens and popups by their controls; this one misses no row of the table.
using Tour = Journey;

TEST_F(Tour, EveryScreenOpensAndDraws) {
    logInAsVeteran();
    for (const ScreenId id : screensInGame()) {
        jumpTo(id);
        player.run(1);
        EXPECT_EQ(screens().currentLayer(), screens().built(id)) << static_cast<int>(id);
        shot(fmt::format("tour_{:03}", static_cast<int>(id)));
    }
}

}  // namespace
}  // namespace bxxl
