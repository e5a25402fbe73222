#include "character/player_attribute.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using Login = Journey;

TEST_F(Login, Veteran) {
    logInAsVeteran();
    EXPECT_EQ(g_Player.nickname, "云中鹤");
}

TEST_F(Login, Newcomer) {
    logInAsNewcomer();
    EXPECT_EQ(g_Player.guideStep, 1);
}

}  // namespace
}  // namespace bxxl
