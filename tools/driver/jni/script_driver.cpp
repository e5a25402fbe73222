// The native methods of com.zorv.driver.ScriptDriver.
#include "app/jni/jni_text.h"
#include "engine/director.h"
#include "engine/log.h"
#include "tools/driver/script.h"

namespace bxxl::driver {
namespace {

// Declared in the order of use: the player keeps a reference to the frames, and start() hands the
// player to the script.
RealTimeFrames frames;
Player player(frames);
std::optional<Script> script;
bool timeStill = false;
// Cleared before each step and set by printLine, so step() can tell whether its command printed a
// line.
bool answered = false;

void printLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    answered = true;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_zorv_driver_ScriptDriver_start(JNIEnv* env, jclass, jstring path,
                                                                   jboolean holdTime) {
    const std::string file = jni::fromJava(env, path);
    auto lines = LineReader::open(file);
    if (!lines) {
        engine::log("bxxl: cannot read the script %s", file);
        return false;
    }
    timeStill = holdTime;
    player.holdTime(timeStill);
    // Replaces a script from an earlier start, while the player stays the same one.
    script.emplace(std::move(*lines), player, printLine);
    return true;
}

JNIEXPORT jboolean JNICALL Java_com_zorv_driver_ScriptDriver_step(JNIEnv*, jclass) {
    if (!script) return false;
    answered = false;
    const bool more = script->step();
    // No frame runs while time stands still, so the window shows what the command left.
    if (timeStill && answered) engine::director().render();
    // The game's own end stops the script too, even with lines left to run.
    return more && !engine::director().hasEnded();
}

JNIEXPORT jint JNICALL Java_com_zorv_driver_ScriptDriver_exitStatus(JNIEnv*, jclass) {
    // Without a script this is success, so a failed start shows only in what start() returned.
    return script && script->failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // extern "C"
}  // namespace bxxl::driver
