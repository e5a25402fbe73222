/*
 * Gives basic weapons to a friend from the gift screen: bad counts are stopped in the client, a
 * refusal by the server costs nothing, and an accepted gift moves the number over to the friend's
 * role.
 */
#include "character/catalog.h"
#include "tests/support/journey.h"
#include "tools/server/world/roles.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

TEST_F(Journey, BasicWeaponsAreGivenToAFriendUpToTheNumberOwned) {
    const int32_t friendId = practice::world::RoleId::VeteransPartner;
    logInAsVeteran();
    const std::string spear = findWeapon("we102")->name;
    const auto give = [this](const std::string& count) {
        player.tap(player.find("Friend/add_edit.png"));
        // One backspace clears the field, since the counts typed here are one character long.
        player.type("\b" + count);
        player.tap("赠送");
    };

    // Its caller, the other player's detail, has the status bars off.
    screens().hideStatusBars();
    screens().sceneToGiveWeapon("苏小婉", friendId);
    settle();
    shot("give_weapon");
    const driver::Sight tip = player.node("提示:侠友之间可以赠送武器");
    EXPECT_EQ(tip.at, (Point{480, 595}));
    EXPECT_EQ(tip.size.width, 420);
    EXPECT_FALSE(player.sees(findWeapon("we104")->name));
    player.tap(spear + " x4");
    shot("give_weapon_popup");
    // Nothing, no number, and one more than the 4 owned: each is turned down before a request is
    // sent.
    for (const char* count : {"0", "x", "5"}) {
        give(count);
        player.tap("错误输入");
    }
    EXPECT_EQ(server.count<pt_ROLE_PRESENT_REQ>(), 0);

    server.refuse<pt_ROLE_PRESENT_REQ>("对方不是你的侠友");
    give("2");
    player.tap("对方不是你的侠友");
    server.restore<pt_ROLE_PRESENT_REQ>();

    // The refusal left all 4 spears.
    player.tap(spear + " x4");
    give("4");
    EXPECT_EQ(server.findRole(friendId)->weapon("we102").value5, 4);
    EXPECT_TRUE(player.sees(spear + " x0"));
    EXPECT_THAT(player.popups(), testing::IsEmpty());
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

}  // namespace
}  // namespace bxxl
