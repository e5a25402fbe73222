/*
 * Moves the game on by a fixed sixtieth of a second per call, whatever the clock says; only the
 * sleep ties that to real time.
 */
#include "tools/driver/frames.h"

#include <chrono>
#include <thread>

#include "engine/director.h"

namespace bxxl::driver {

void Frames::play() {
    engine::director().update(FrameSeconds);
}

void RealTimeFrames::play() {
    // Taken before the frame, so the time spent on updating and drawing counts towards the
    // sixtieth.
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(FrameSeconds);
    engine::director().frame(FrameSeconds);
    std::this_thread::sleep_until(due);
}

void RealTimeFrames::rush() {
    Frames::play();
}

}  // namespace bxxl::driver
