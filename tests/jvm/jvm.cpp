/*
 * Starts the JVM on first use and gives tests their calls into it. The functions share the main
 * thread's JNIEnv from env(), except callOnAnotherThread, which attaches a thread of its own.
 * create, callRenderer and render turn a Java exception into a C++ one.
 */
#include "tests/jvm/jvm.h"

#include <stdexcept>
#include <thread>

#include "app/jni/jni_java_side.h"
#include "app/jni/jni_text.h"

namespace bxxl::jvm {
namespace {

constexpr const char* Activity = "com/zorv/engine/EngineActivity";

JNIEnv* start() {
    // JNI wants mutable characters, so the options are strings that live until the JVM has been
    // created.
    std::string check = "-Xcheck:jni";
    std::string classPath = "-Djava.class.path=" BXXL_JAR;
    JavaVMOption options[] = {{check.data()}, {classPath.data()}};
    JavaVMInitArgs arguments{.version = JNI_VERSION_10, .nOptions = std::size(options), .options = options};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
        throw std::runtime_error("the JVM does not start");
    }
    return env;
}

// Frees the local references made during its life.
struct LocalFrame {
    static constexpr jint Capacity = 32;
    // The main thread does not return to Java, which would free its local references, so they
    // would pile up without a frame. The capacity is a guaranteed minimum, not a limit.
    LocalFrame() { env()->PushLocalFrame(Capacity); }
    ~LocalFrame() { env()->PopLocalFrame(nullptr); }
};

void rethrow() {
    if (!env()->ExceptionCheck()) return;
    // Printing the exception also clears it, so JNI stays usable after the throw.
    env()->ExceptionDescribe();
    throw std::runtime_error("Java threw");
}

// The object is allocated without running a constructor. It is a local reference, so the caller
// opens its LocalFrame first.
std::pair<jobject, jmethodID> rendererMethod(const char* name, const char* signature) {
    jclass type = env()->FindClass("com/zorv/engine/EngineRenderer");
    return {env()->AllocObject(type), env()->GetMethodID(type, name, signature)};
}

}  // namespace

JNIEnv* env() {
    // A JNIEnv is valid only on its own thread, so the first call must come from the main thread.
    static JNIEnv* const mainThread = start();
    return mainThread;
}

void create(const std::vector<std::string>& arguments) {
    const LocalFrame frame;
    const auto count = static_cast<jsize>(arguments.size());
    jobjectArray array = env()->NewObjectArray(count, env()->FindClass("java/lang/String"), nullptr);
    for (jsize i = 0; i < count; ++i) env()->SetObjectArrayElement(array, i, jni::toJava(env(), arguments[i]));
    jclass type = env()->FindClass(Activity);
    env()->CallStaticVoidMethod(type, env()->GetStaticMethodID(type, "create", "([Ljava/lang/String;)V"), array);
    rethrow();
}

JavaValue callOnAnotherThread(const JavaMethod& method, const std::vector<JavaValue>& arguments) {
    JavaVM* vm = nullptr;
    env()->GetJavaVM(&vm);
    JavaValue result;
    std::thread([&] {
        JNIEnv* attached = nullptr;
        vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
        result = JniJavaSide(attached).callStatic(method, arguments);
        // An attached thread must detach before it ends.
        vm->DetachCurrentThread();
    }).join();
    return result;
}

void callRenderer(const char* name, const char* signature, int width, int height) {
    const LocalFrame frame;
    const auto [renderer, method] = rendererMethod(name, signature);
    env()->CallVoidMethod(renderer, method, width, height);
    rethrow();
}

bool render() {
    const LocalFrame frame;
    const auto [renderer, method] = rendererMethod("nativeRender", "(F)Z");
    // A float passed through variable arguments is promoted to double, so a double fits the F in
    // the signature.
    const bool running = env()->CallBooleanMethod(renderer, method, 1.0 / 60);
    rethrow();
    return running;
}

void gameExit() {
    JniJavaSide(env()).callStatic({Activity, "gameExit", "()V"}, {});
}

}  // namespace bxxl::jvm
