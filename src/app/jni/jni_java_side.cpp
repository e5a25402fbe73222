/*
 * Carries a call from the game to a static Java method. callStatic finds the thread's JNIEnv and
 * opens a frame for local references, lookUpAndCall finds the class and method and converts the
 * arguments, and invoke picks the JNI call by return type. An exception raised on the way is
 * cleared at the end and turned into an empty value.
 */
#include "app/jni/jni_java_side.h"

#include "app/jni/jni_text.h"
#include "engine/log.h"

namespace bxxl {
namespace {

constexpr jint LocalReferences = 16;

jvalue toJava(JNIEnv* env, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* integer = std::get_if<int32_t>(&value)) return {.i = *integer};
    if (const auto* real = std::get_if<float>(&value)) return {.f = *real};
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = jni::toJava(env, *text)};
    return {.l = nullptr};
}

// The last character of the signature gives the return type: (I)V ends in V, ()Z in Z. The default
// case takes ()Ljava/lang/String; by its closing semicolon and reads the result as a String, so a
// method that returns another type of object must not be called this way.
JavaValue invoke(JNIEnv* env, jclass type, jmethodID id, std::string_view signature, const jvalue* arguments) {
    switch (signature.back()) {
        case 'V': env->CallStaticVoidMethodA(type, id, arguments); return {};
        case 'Z': return env->CallStaticBooleanMethodA(type, id, arguments) != JNI_FALSE;
        case 'I': return env->CallStaticIntMethodA(type, id, arguments);
        case 'F': return env->CallStaticFloatMethodA(type, id, arguments);
        default: return jni::fromJava(env, static_cast<jstring>(env->CallStaticObjectMethodA(type, id, arguments)));
    }
}

// Stops at the first step that leaves an exception pending.
JavaValue lookUpAndCall(JNIEnv* env, const JavaMethod& method, const std::vector<JavaValue>& arguments) {
    jclass type = env->FindClass(std::string(method.classPath).c_str());
    if (!type) return {};
    jmethodID id =
        env->GetStaticMethodID(type, std::string(method.name).c_str(), std::string(method.signature).c_str());
    if (!id) return {};
    std::vector<jvalue> converted;
    for (const JavaValue& argument : arguments) converted.push_back(toJava(env, argument));
    // JNI forbids calling a method while an exception, here from a failed text conversion, is
    // pending.
    if (env->ExceptionCheck()) return {};
    return invoke(env, type, id, method.signature, converted.data());
}

}  // namespace

// A JNIEnv is valid only on its own thread, so the VM is kept and asked at each call.
JniJavaSide::JniJavaSide(JNIEnv* env) {
    env->GetJavaVM(&vm_);
}

JavaValue JniJavaSide::callStatic(const JavaMethod& method, const std::vector<JavaValue>& arguments) {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return {};

    JavaValue result;
    if (env->PushLocalFrame(LocalReferences) == JNI_OK) {
        result = lookUpAndCall(env, method, arguments);
        env->PopLocalFrame(nullptr);
    }
    if (!env->ExceptionCheck()) return result;

    // The exception's text stays out of the log: it may quote an argument, and some arguments are passwords.
    env->ExceptionClear();
    engine::log("Java call failed: %s.%s%s", method.classPath, method.name, method.signature);
    return {};
}

}  // namespace bxxl
