#pragma once

#include <benchmark/benchmark.h>
#include <functional>

#include "tools/bench/bare_scene.h"

namespace bxxl::bench {

// Runs `frame` and the yardstick by turns, so that both meet the same load on the machine. The benchmark, which must
// UseManualTime(), times `frame`; the counters give the yardstick's milliseconds and the ratio of the two.
void measureAgainstBare(benchmark::State& state, BareScene& bare, const std::function<void()>& frame);

}  // namespace bxxl::bench
