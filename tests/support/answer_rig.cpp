#include "tests/support/answer_rig.h"

#include <algorithm>
#include <fstream>

#include "engine/director.h"
#include "net/player_session.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/tour.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// A fresh login now and then keeps lists that answers append to from growing without end.
constexpr int InputsPerLogin = 5000;
constexpr int InputsPerDrawing = 256;
constexpr int FramesPerInput = 1;
constexpr float FrameSeconds = 1.f / 60;
constexpr uint8_t AnyScreen = 0x80;

MessageId idOf(std::string_view message) {
    return static_cast<MessageId>(static_cast<uint8_t>(message[0]) << 8 | static_cast<uint8_t>(message[1]));
}

}  // namespace

void AnswerRig::SetUp() {
    // Each seed is a screen, a control and an answer, as the journeys met them.
    std::ifstream seeds(std::filesystem::path(BXXL_FUZZ_DIR) / "seeds.txt");
    for (std::string line; std::getline(seeds, line);) {
        const Bytes seed = hexBytes(line);
        if (seed.size() < 4) continue;
        std::vector<ScreenId>& screens = showing_[idOf(asChars(seed).substr(2))];
        const auto screen = static_cast<ScreenId>(static_cast<int8_t>(seed[0]));
        if (std::ranges::count(screens, screen) == 0) screens.push_back(screen);
    }
    everyScreen_ = screensInGame();
    everyScreen_.push_back(ScreenId::MainMenu);
    logIn();
}

ScreenId AnswerRig::screenFor(uint8_t screen, MessageId id) const {
    if (screen & AnyScreen) return everyScreen_[(screen & ~AnyScreen) % everyScreen_.size()];
    const auto found = showing_.find(id);
    if (found == showing_.end()) return ScreenId::MainMenu;
    const std::vector<ScreenId>& showing = found->second;
    const auto named = static_cast<ScreenId>(screen);
    return std::ranges::count(showing, named) > 0 ? named : showing[screen % showing.size()];
}

void AnswerRig::feed(std::string_view input) {
    if (input.size() < HeaderSize + sizeof(MessageId)) return;
    const std::string_view message = input.substr(HeaderSize);
    if (!playing() || fedSinceLogin_ >= InputsPerLogin) logIn();
    ++fedSinceLogin_;

    jumpTo(screenFor(static_cast<uint8_t>(input[0]), idOf(message)));
    session().OnRecv(message);
    for (int frame = 0; frame < FramesPerInput; ++frame) engine::director().update(FrameSeconds);
    if (fedSinceLogin_ % InputsPerDrawing == 0) engine::director().render();

    // An answer may have had the game connect anew.
    if (session().isConnect()) session().Close();
    // One that starts the loading again (a school chosen) would wait in vain for the tables, which are all here: the
    // main scene comes back as the end of the loading brings it.
    if (session().phase == Phase::InGame && screens().isLoadingLayer()) screens().loadingToScene();
    log.clear();
}

bool AnswerRig::playing() const {
    return session().phase == Phase::InGame && !engine::director().hasEnded() && screens().built(ScreenId::MainMenu) &&
           !screens().isLoadingLayer() && screens().currentScreen() != ScreenId::Title;
}

void AnswerRig::logIn() {
    quit();
    // Earlier inputs may have left their tables in the cache, and spent what the role had.
    std::filesystem::remove_all(java.storage);
    std::filesystem::create_directory(java.storage);
    server.forgetRequests();
    log.clear();
    launch();
    logInAsVeteran();
    session().Close();
    fedSinceLogin_ = 0;
}

}  // namespace bxxl
