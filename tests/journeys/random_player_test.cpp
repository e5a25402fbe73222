/*
 * Plays random rounds from repeatable seeds and checks after each that the player can still reach
 * the title screen or a bare main menu. A round has up to 60 actions while the server at times
 * refuses, fails, stays silent or drops the line; then the server behaves again and escape looks
 * for the way home. Every choice draws from the one generator, so an added or moved call of below
 * changes all that follows for a seed.
 */
#include <random>

#include "engine/director.h"
#include "net/player_session.h"
#include "tests/support/controls.h"
#include "tests/support/journey.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int ActionsBetweenEscapes = 60;
constexpr int EscapeAttempts = 150;
constexpr float PastTheTimeOut = 16;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

bool looksLikeAWayOut(const Control& control) {
    return std::ranges::any_of(std::array{"close", "guanbi", "返回", "关闭", "取消", "不用了", "退出"},
                               [&](const char* word) { return control.look.find(word) != std::string::npos; });
}

// Plays at random against a moody server, and now and then proves that it can still get home.
// BXXL_RANDOM_ACTIONS and BXXL_RANDOM_SEED make a longer or another run.
class RandomPlayer : public Journey, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to limit - 1. The limit must be above zero, so callers check that a list is not
    // empty first.
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    Point anywhere() { return Point(below(960), below(640)); }

    // Of 100 rolls 66 go to a control, 14 to a blind tap, 11 to a drag, 4 to typing, 1 to the back
    // key and 4 to waiting. With no control in reach, the first 66 fall through to the blind tap.
    void act() {
        const int roll = below(100);
        const std::vector<Control> controls = controlsInReach();
        if (roll < 66 && !controls.empty()) {
            player.tap(controls[below(static_cast<int>(controls.size()))].center);
        } else if (roll < 80) {
            player.tap(anywhere());
        } else if (roll < 91) {
            player.drag(anywhere(), anywhere());
        } else if (roll < 95) {
            engine::director().typeText(std::array{"1003", "%s{}", "侠客", "99999999999"}[below(4)]);
        } else if (roll < 96) {
            player.back();
        } else {
            player.run(1);
        }
        // Nobody waits for the overlay frame by frame.
        if (screens().popupAt(Slot::Loading) && below(2) == 0) engine::director().update(PastTheTimeOut);
    }

    // Rolls 35 to 49 claim the request without answering it, so the client waits in vain. Roll 50
    // only marks the line to be dropped; playARound drops it once the action is over.
    bool misbehave(practice::Client& client) {
        const int roll = below(1000);
        if (roll < 25) client.refuse("练习服务器拒绝了请求");
        if (roll >= 25 && roll < 35) client.fail("练习服务器出错了");
        if (roll == 50) dropLine_ = true;
        return roll < 50;
    }

    // On the title screen, or on the main menu with nothing over it.
    static bool atHome() {
        // A child that is none of the three listed screens, such as a popup, means not at home.
        // The ticker may be absent.
        if (screens().currentScreen() == ScreenId::Title) return true;
        const auto belongs = [](const auto& child) {
            return std::ranges::any_of(std::array{ScreenId::MainMenu, ScreenId::StatusBars, ScreenId::Ticker},
                                       [&](ScreenId id) { return screens().built(id) == child.get(); });
        };
        return screens().currentScreen() == ScreenId::MainMenu && screens().isAttached(ScreenId::MainMenu) &&
               screens().isAttached(ScreenId::StatusBars) && std::ranges::all_of(screens().children(), belongs);
    }

    void escape() {
        // Attempt 0 takes the last exit, 3 a random one, 1 the left edge and 4 any point. The
        // remaining attempts wait, and past 75 they act at random.
        for (int attempt = 0; attempt < EscapeAttempts && !atHome() && !engine::director().hasEnded(); ++attempt) {
            std::vector<Control> exits = controlsInReach();
            std::erase_if(exits, std::not_fn(looksLikeAWayOut));
            if (screens().popupAt(Slot::Loading)) {
                engine::director().update(PastTheTimeOut);
            } else if (attempt % 3 == 0 && !exits.empty()) {
                player.tap(exits[exits.size() - 1 - below(static_cast<int>(exits.size())) * (attempt % 2)].center);
            } else if (attempt % 3 == 1) {
                player.tap(attempt % 2 ? Point{5, 300} : anywhere());
            } else {
                attempt > EscapeAttempts / 2 ? act() : player.run(0.5f);
            }
        }
    }

    void playARound() {
        server.intercept = [this](practice::Client& client) { return misbehave(client); };
        for (int action = 0; action < ActionsBetweenEscapes && inGame(); ++action) {
            act();
            if (std::exchange(dropLine_, false)) server.drop();
            if (action % 20 == 0) engine::director().render();
        }
        server.intercept = nullptr;
        escape();
    }

    static bool inGame() { return session().phase == Phase::InGame && !engine::director().hasEnded(); }

private:
    // Base 1 gives seeds 100 to 107, so runs with different bases share none.
    std::mt19937 random_{static_cast<unsigned>(fromEnvironment("BXXL_RANDOM_SEED", 0) * 100 + GetParam())};
    bool dropLine_ = false;
};

TEST_P(RandomPlayer, NeverCrashesAndCanAlwaysGetHome) {
    const int actions = fromEnvironment("BXXL_RANDOM_ACTIONS", 900);
    for (int done = 0; done < actions; done += ActionsBetweenEscapes) {
        if (!inGame()) {
            restart();
            logInAsVeteran();
        }
        log.clear();
        server.forgetRequests();
        playARound();
        ASSERT_TRUE(atHome() || engine::director().hasEnded()) << "after " << done << " actions";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::Range(0, 8));

}  // namespace
}  // namespace bxxl
