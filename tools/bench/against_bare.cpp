/*
 * Times a frame against the bare scene, one after the other in each iteration, and reports the
 * frame's time along with the two counters.
 */
#include "tools/bench/against_bare.h"

#include <chrono>

namespace bxxl::bench {
namespace {

double secondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void measureAgainstBare(benchmark::State& state, BareScene& bare, const std::function<void()>& frame) {
    // The first frame makes the textures.
    frame();
    bare.drawFrame();

    double frameSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsFor(frame);
        // Only the frame's seconds reach the benchmark; the bare scene's time goes into the
        // counters alone.
        state.SetIterationTime(seconds);
        frameSeconds += seconds;
        bareSeconds += secondsFor([&] { bare.drawFrame(); });
    }
    state.counters["bare_ms"] = benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
    // Both sums cover the same iterations, so they need no averaging.
    state.counters["ratio"] = frameSeconds / bareSeconds;
}

}  // namespace bxxl::bench
