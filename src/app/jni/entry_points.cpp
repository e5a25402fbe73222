// Where the Java application starts, drives and stops the game. All of it runs on the main thread.
#include <memory>

#include "app/application.h"
#include "app/jni/jni_java_side.h"
#include "app/jni/jni_text.h"
#include "engine/texture.h"
#include "platform/end_game.h"

namespace bxxl {
namespace {

// The running application uses *java, so start makes java first, and it is replaced only while
// application is null.
struct Game {
    std::unique_ptr<JniJavaSide> java;
    std::unique_ptr<Application> application;
};

// Lives as long as the process: gameExit only stops the game, and the host then ends the process.
[[clang::no_destroy]] Game game;

constexpr std::string_view Activity = "com/zorv/engine/EngineActivity";

// A failed call holds no string and so reads as an empty text, the same as a getter that returned
// one.
std::string activityText(std::string_view getter) {
    const JavaValue value = game.java->callStatic({Activity, getter, "()Ljava/lang/String;"}, {});
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// Counts as headless only when Java answers true; a failed call yields an empty value, which
// compares unequal.
engine::Surface activitySurface(int width, int height) {
    return {.width = width,
            .height = height,
            .headless = game.java->callStatic({Activity, "isHeadless", "()Z"}, {}) == JavaValue(true),
            .assets = activityText("getAssetsFolder"),
            .writable = activityText("getDataFolder")};
}

// The Java side comes first because activityText already calls through it. An empty getGateway
// keeps the gateway from readSettings; a text that parseGateway rejects ends the start with a
// message, before an Application is made.
std::string start(JNIEnv* env, int width, int height) {
    game.java = std::make_unique<JniJavaSide>(env);
    Settings settings;
    if (std::string problem = readSettings(settings); !problem.empty()) return problem;
    if (const std::string chosen = activityText("getGateway"); !chosen.empty()) {
        const auto gateway = parseGateway(chosen);
        if (!gateway) return fmt::format("--gateway must be {}", GatewayForm);
        settings.gateway = *gateway;
    }
    game.application = std::make_unique<Application>(settings, activitySurface(width, height), *game.java);
    return game.application->launch();
}

// The exception takes effect in Java when the native method returns. If the text cannot be made,
// toJava has left its own exception pending and that one goes up instead.
void throwIllegalState(JNIEnv* env, std::string_view message) {
    jstring text = jni::toJava(env, message);
    if (!text) return;
    jclass type = env->FindClass("java/lang/IllegalStateException");
    jobject exception = env->NewObject(type, env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V"), text);
    if (exception) env->Throw(static_cast<jthrowable>(exception));
}

}  // namespace

extern "C" {

// The application's presence tells the two cases apart: the first call starts the game, a later
// one only reloads textures and ignores the size it is given. After a failed start the pointer is
// reset, so the next call tries again from the beginning.
JNIEXPORT void JNICALL Java_com_zorv_engine_EngineRenderer_nativeInit(JNIEnv* env, jobject, jint width, jint height) {
    if (game.application) {  // the surface was lost and made again
        engine::textures().reloadAll();
    } else if (const std::string problem = start(env, width, height); !problem.empty()) {
        game.application.reset();
        throwIllegalState(env, problem);
    }
}

// False both before a successful start and once the director has ended.
JNIEXPORT jboolean JNICALL Java_com_zorv_engine_EngineRenderer_nativeRender(JNIEnv*, jobject, jfloat seconds) {
    if (!game.application) return false;
    engine::director().frame(seconds);
    return !engine::director().hasEnded();
}

JNIEXPORT jfloat JNICALL Java_com_zorv_engine_EngineRenderer_nativeFrameInterval(JNIEnv*, jobject) {
    return engine::director().animationInterval();
}

JNIEXPORT void JNICALL Java_com_zorv_engine_EngineRenderer_nativeOnPause(JNIEnv*, jobject) {
    if (game.application) game.application->enterBackground();
}

JNIEXPORT void JNICALL Java_com_zorv_engine_EngineRenderer_nativeOnResume(JNIEnv*, jobject) {
    if (game.application) game.application->enterForeground();
}

JNIEXPORT void JNICALL Java_com_zorv_engine_EngineActivity_gameExit(JNIEnv*, jclass) {
    endGame();
}

// This and the two getters below read the global settings, which the Application constructor
// fills, so their answers count only after it has run.
JNIEXPORT jint JNICALL Java_com_zorv_desktop_Settings_platformId(JNIEnv*, jclass) {
    return settings().platformId;
}

JNIEXPORT jint JNICALL Java_com_zorv_desktop_Settings_channelId(JNIEnv*, jclass) {
    return settings().channelId;
}

JNIEXPORT jstring JNICALL Java_com_zorv_desktop_Settings_cipherKey(JNIEnv* env, jclass) {
    return jni::toJava(env, settings().cipherKey);
}

}  // extern "C"
}  // namespace bxxl
