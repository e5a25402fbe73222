/*
 * Measures the running game: a frame of each screen, a long list, reopening screens, and memory
 * over repeated logins. Each benchmark makes its own Game, which launches and logs in when
 * constructed and quits when destroyed. The first two compare frames with the bare scene; the
 * others report counters of their own.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <unistd.h>

#include "engine/director.h"
#include "tests/support/journey.h"
#include "tests/support/tour.h"
#include "tools/bench/against_bare.h"
#include "ui/layer_manage.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl::bench {
namespace {

// The veteran's game, against the practice server.
class Game : public Journey {
public:
    Game() {
        launch();
        logInAsVeteran();
    }
    ~Game() override { quit(); }

    // Lets a second pass after the jump, so that what a screen does on opening is not counted in
    // the frames measured later.
    void open(ScreenId id) {
        jumpTo(id);
        player.run(1);
    }

    void logOutAndIn() {
        screens().exitToLogin();
        settle();
        // The log and the noted requests would otherwise pile up from round to round and look like
        // memory growth in the game.
        log.clear();
        server.forgetRequests();
        logInAsVeteran();
    }

private:
    // Needed only so that the class can be instantiated; the benchmarks drive the game themselves.
    void TestBody() override {}
};

void drawFrame() {
    engine::director().frame(engine::director().animationInterval());
}

// The second figure in statm is the resident size in pages: 2560 pages of 4096 bytes give 10. If
// the file cannot be read, the result is 0.
double residentMegabytes() {
    double all = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> all >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The ratio should stay below 3.
void screenFrame(benchmark::State& state) {
    Game game;
    game.open(static_cast<ScreenId>(state.range(0)));
    const BusyScene busy;
    BareScene bare(busy, 960, 640);
    measureAgainstBare(state, bare, drawFrame);
}
// A fixed count of 60 frames makes the screens comparable; the argument carries the screen's id as
// a number.
BENCHMARK(screenFrame)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond)->Apply([](auto* cases) {
    cases->Arg(static_cast<int>(ScreenId::MainMenu));
    for (const ScreenId id : screensInGame()) cases->Arg(static_cast<int>(id));
});

// 500 rows should take at most 1.5 times as long as 10.
void listFrame(benchmark::State& state) {
    Game game;
    game.open(ScreenId::DaShiJian);
    // The list is 490 high and its rows 70, so seven are in sight whether it has 10 rows or 500.
    // The difference between the two runs is the cost of the rows out of sight.
    const auto list = screens().currentLayer()->add<MyRectLayer>(Rect{40, 32, 880, 490});
    for (int index = 0; index < state.range(0); ++index) {
        View& row = list->addRow(70);
        row.addPicture("GMMessage/gm_title.png", {440, 35});
        row.addLabel(std::to_string(index), {440, 35});
    }
    const BusyScene busy;
    BareScene bare(busy, 960, 640);
    measureAgainstBare(state, bare, drawFrame);
}
BENCHMARK(listFrame)->Arg(10)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the switch to the end of the first frame; the median should fit in one frame.
void openAgain(benchmark::State& state) {
    Game game;
    // Visits the screens once beforehand, so the loop measures reopening and not a first opening.
    for (const ScreenId id : screensInGame()) game.open(id);
    std::vector<double> times;
    for (auto _ : state) {
        for (const ScreenId id : screensInGame()) {
            game.open(id);
            drawFrame();
            // Returns to the main menu and lets it settle before the clock starts, so the time
            // covers the jump and one frame only.
            game.open(ScreenId::MainMenu);
            const auto start = std::chrono::steady_clock::now();
            jumpTo(id);
            drawFrame();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::ranges::sort(times);
    // With an even number of times this takes the upper of the two middle ones.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["resident_mb"] = residentMegabytes();
}
BENCHMARK(openAgain)->Iterations(1)->Unit(benchmark::kMillisecond);

// Memory should stay flat.
void logInAgain(benchmark::State& state) {
    Game game;
    // One round before the first reading keeps what a first logout and login set up from counting
    // as growth.
    game.logOutAndIn();
    drawFrame();
    state.counters["before_mb"] = residentMegabytes();
    for (auto _ : state) {
        game.logOutAndIn();
        drawFrame();
    }
    state.counters["after_mb"] = residentMegabytes();
}
BENCHMARK(logInAgain)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bxxl::bench
