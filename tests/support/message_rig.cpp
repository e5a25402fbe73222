/*
 * Delivers arbitrary bytes to a logged-in game as messages from its server. For each input feed()
 * opens the screen named by the first byte, hands over the message, lets time pass and taps a
 * control chosen by the second byte. Logging in afresh now and then, or when an input has thrown
 * the game out, keeps the effects of inputs from piling up.
 */
#include "tests/support/message_rig.h"

#include "engine/director.h"
#include "net/player_session.h"
#include "tests/support/controls.h"
#include "tests/support/tour.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int InputsPerLogin = 100;
constexpr int InputsPerDrawing = 8;
constexpr float LongerThanAnyRowTimer = 0.35f;

}  // namespace

void MessageRig::feed(std::string_view input) {
    if (input.size() < HeaderSize) return;
    const bool playing = session().phase == Phase::InGame && session().isConnect() && !engine::director().hasEnded() &&
                         screens().built(ScreenId::MainMenu) && !screens().isLoadingLayer();
    // The counter goes up only while the game is playing. The first input after a login counts as
    // 0 and is therefore drawn, as are the 8th and 16th after it.
    if (!playing || ++fedSinceLogin_ > InputsPerLogin) logInAfresh();

    jumpTo(static_cast<ScreenId>(static_cast<uint8_t>(input[0])));
    settle();
    session().OnRecv(input.substr(HeaderSize));
    engine::director().update(LongerThanAnyRowTimer);
    if (fedSinceLogin_ % InputsPerDrawing == 0) engine::director().render();

    const auto control = static_cast<uint8_t>(input[1]);
    if (control == 0) return;
    const std::vector<Control> controls = controlsInReach();
    // The remainder turns any byte into a valid index: 7 with five controls picks index 2. The
    // check for an empty list also prevents a division by zero.
    if (!controls.empty()) player.tap(controls[control % controls.size()].center);
}

void MessageRig::logInAfresh() {
    quit();
    // Earlier inputs may have left their tables in the cache, and spent what the role had.
    std::filesystem::remove_all(java.storage);
    std::filesystem::create_directory(java.storage);
    server.forgetRequests();
    log.clear();
    launch();
    logInAsVeteran();
    fedSinceLogin_ = 0;
}

}  // namespace bxxl
