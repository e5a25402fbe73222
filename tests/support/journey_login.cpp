/*
 * Takes the game through its login by tapping the real controls, in stages that both kinds of
 * login share. Each stage starts on the screen where the one before it ended, so their order is
 * fixed. The veteran fills in an account, while the newcomer uses quick start and may have to
 * create a character.
 */
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "tools/server/accounts.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

void dismissLoginReward(driver::Player& player) {
    // The popup does not have to be there, and without the check the tap would land on whatever
    // lies in the middle of the screen.
    if (screens().popupAt(Slot::ActivityResult)) player.tap(ScreenCenter);
}

}  // namespace

void Journey::logInAsVeteran() {
    chooseServer();
    enterAccount(practice::VeteranAccount, practice::PracticePassword);
    player.tap("Login/btn_login_down.png");
    awaitMainScene();
    dismissLoginReward(player);
}

void Journey::logInAsNewcomer() {
    chooseServer();
    player.tap("Login/btn_quick_down.png");
    player.tap("Login/btn_begin_down.png");
    // After a restart the character is there already.
    if (screens().currentScreen() == ScreenId::AddSchool) createCharacter();
    awaitMainScene();
    dismissLoginReward(player);
}

void Journey::chooseServer() {
    player.tap(ScreenCenter);  // the notice
    player.tap("Login/login_btn.png");
    player.tap("一区");
}

void Journey::enterAccount(std::string_view name, std::string_view password) {
    // Sixteen backspaces clear a text of up to 16 characters that the field already holds; the
    // start of a longer one would remain.
    const std::string eraseAll(16, '\b');
    for (const auto& [caption, text] : {std::pair{"Login/account.png", name}, {"Login/password.png", password}}) {
        // The caption supplies only the height; the field itself is hit at the middle of the
        // screen's width.
        player.tap({ScreenCenter.x, player.find(caption).y});
        player.type(eraseAll + std::string(text));
    }
}

void Journey::createCharacter() {
    player.tap("Login/btn_nan.png");
    player.tap("AddSchool/random.png");
    player.tap("Login/enter_game.png");
}

void Journey::awaitMainScene() {
    player.waitUntil([] { return session().phase == Phase::InGame; }, "the end of the loading");
}

}  // namespace bxxl
