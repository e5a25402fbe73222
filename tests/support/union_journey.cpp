/*
 * Holds the steps that tests of the union's screens share. The login methods change the veteran's
 * role on the server first and log in afterwards, so that the login already meets the changed
 * role. Methods that open or fill a list then let game time pass until its rows are there.
 */
#include "tests/support/union_journey.h"

#include "tests/support/main_scene.h"
#include "tools/server/world/roles.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float RowsArriveWithin = 2;  // seconds

}  // namespace

void UnionJourney::logInWithPost(int32_t post) {
    server.findRole(practice::world::RoleId::Veteran)->unionPost = post;
    logInAsVeteran();
}

void UnionJourney::logInWithoutUnion() {
    server.findRole(practice::world::RoleId::Veteran)->attack.unionId = 0;
    logInAsVeteran();
}

void UnionJourney::visitUnion() {
    openBuilding(player, "帮会");
    player.run(RowsArriveWithin);
}

void UnionJourney::tapAndWait(std::string_view target) {
    player.tap(target);
    player.run(RowsArriveWithin);
}

void UnionJourney::expectPrompt(std::string_view text) {
    // A missing prompt ends only this method, not the calling test, and leaves the screen
    // untapped.
    ASSERT_TRUE(screens().popupAt(Slot::Prompt)) << "no prompt says " << text;
    EXPECT_TRUE(player.sees(text)) << player.describe();
    player.tap(ScreenCenter);
}

void UnionJourney::expectLooks(std::initializer_list<Look> looks) {
    for (const Look& look : looks) {
        // Adds the text to each failure below, which would otherwise not tell which of the looks
        // was wrong.
        SCOPED_TRACE(look.text);
        const driver::Sight sight = player.node(look.text);
        EXPECT_EQ(sight.fontSize, look.size);
        EXPECT_EQ(sight.color, look.color);
    }
}

}  // namespace bxxl
